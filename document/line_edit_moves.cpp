// SPDX-License-Identifier: GPL-2.0-or-later
// The cursor moves of an edit: the moves of the cursor keys, each line the
// cursor goes to noted as passed, so that a view can follow.
#include <algorithm>

#include "document/cursor_moves.h"
#include "document/line_edit.h"

namespace doc {

void LineEdit::go(int line, int col) {
  cur_.line = std::min(line, line_count());
  cur_.col = col;
}

void LineEdit::settle() {
  cur_.col = std::min(cur_.col, int{here().length});
}

template <typename Move>
void LineEdit::move(Move move_cursor) {
  const int line = cur_.line;
  move_cursor();
  if (cur_.line != line) passed(cur_.line);
}

void LineEdit::home() {
  cursor_home(cur_);
}
void LineEdit::end() {
  cursor_end(doc_, cur_);
}
void LineEdit::up() {
  move([this] { cursor_up(doc_, cur_); });
}
void LineEdit::down() {
  move([this] { cursor_down(doc_, cur_); });
}
void LineEdit::forward() {
  move([this] { cursor_forward(doc_, cur_); });
}
void LineEdit::back() {
  move([this] { cursor_back(doc_, cur_, rules_); });
}
void LineEdit::next_word() {
  move([this] { doc::next_word(doc_, cur_); });
}
void LineEdit::previous_word() {
  move([this] { doc::previous_word(doc_, cur_); });
}

}  // namespace doc

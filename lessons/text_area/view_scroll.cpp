// SPDX-License-Identifier: GPL-2.0-or-later
// The cursor keys at the view, and the scrolling that keeps the cursor in
// it. Scrolling moves whole text rows on the screen and draws only the lines
// that come into view.
#include <algorithm>
#include <cstdlib>

#include "display/kit.h"
#include "display/row_band.h"
#include "document/cursor_moves.h"
#include "lessons/text_area/text_view.h"

namespace lessons {

void TextView::clear_rows(int first, int count) {
  kit::clear_pixel_rows(row_top(first), count * line_height_);
}

void TextView::set_top(int top) {
  const int n = top - top_;
  if (n == 0) return;
  CaretHidden caret(*this);
  const int rows = visible_rows_;
  const int moved = std::max(rows - std::abs(n), 0);
  int first_new = 1, last_new = rows - moved;
  if (n > 0) {
    kit::copy_pixel_rows(row_top(1 + n), row_top(1), moved * line_height_);
    clear_rows(moved + 1, rows - moved);
    // A strip of the text area lower than one row under the moved rows would
    // otherwise keep what was there.
    const int rest_top = row_top(rows + 1);
    const int rest = area_bottom_ - rest_top + 1;
    if (rest > 0 && rest < line_height_) kit::clear_pixel_rows(rest_top, rest);
    first_new = moved + 1;
    last_new = rows;
  } else {
    kit::copy_pixel_rows(row_top(1), row_top(1 - n), moved * line_height_);
    clear_rows(1, rows - moved);
  }
  top_ = top;
  for (int row = first_new; row <= last_new; ++row) {
    if (top_ + row - 1 <= doc_.line_count()) draw_line_on_row(top_ + row - 1, row);
  }
}

void TextView::follow(int line) {
  if (line < top_) {
    set_top(line);
  } else if (line > top_ + visible_rows_ - 1) {
    set_top(line - visible_rows_ + 1);
  }
}

void TextView::place(int row, int col) {
  CaretHidden caret(*this);
  cursor_.line = std::min(top_ + row - 1, doc_.line_count());
  cursor_.col = col;
}

void TextView::home() {
  CaretHidden caret(*this);
  doc::cursor_home(cursor_);
}

void TextView::end() {
  CaretHidden caret(*this);
  doc::cursor_end(doc_, cursor_);
}

void TextView::up() {
  CaretHidden caret(*this);
  doc::cursor_up(doc_, cursor_);
  follow(cursor_.line);
}

void TextView::down() {
  CaretHidden caret(*this);
  doc::cursor_down(doc_, cursor_);
  follow(cursor_.line);
}

void TextView::forward() {
  CaretHidden caret(*this);
  doc::cursor_forward(doc_, cursor_);
  follow(cursor_.line);
}

void TextView::back() {
  CaretHidden caret(*this);
  doc::cursor_back(doc_, cursor_, rules());
  follow(cursor_.line);
}

void TextView::next_word() {
  CaretHidden caret(*this);
  doc::next_word(doc_, cursor_);
  follow(cursor_.line);
}

void TextView::previous_word() {
  CaretHidden caret(*this);
  doc::previous_word(doc_, cursor_);
  follow(cursor_.line);
}

void TextView::page_up() {
  const int row = cursor_row();
  CaretHidden caret(*this);
  clear();
  top_ = std::max(top_ - visible_rows_, 1);
  place(row, cursor_.col);
  redraw();
}

void TextView::page_down() {
  if (bottom_line() >= doc_.line_count()) return;
  const int row = cursor_row();
  CaretHidden caret(*this);
  clear();
  top_ = std::min(top_ + visible_rows_, doc_.line_count() - 1);
  place(row, cursor_.col);
  redraw();
}

}  // namespace lessons

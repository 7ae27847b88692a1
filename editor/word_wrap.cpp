// SPDX-License-Identifier: GPL-2.0-or-later
// Word wrap: when a typed character would make its line too wide, the last
// word moves on, to the front of the next line of the same paragraph or onto
// a new line, and the cursor follows it when it stood in that word.
#include "editor/buffer_screen.h"
#include "editor/edit_snapshot.h"
#include "editor/line_edit.h"
#include "toolkit/key_input.h"

namespace editor {
namespace {

bool ends_in_space(const doc::TextLine& line) {
  return line.length > 0 && line.text[line.length - 1] == doc::kSpace;
}

// Splits the current line at the cursor; the tail goes to the next line.
// False when a new line was needed and refused.
bool split_at_cursor() {
  if (doc::is_hard_ended(current_text_line())) {
    // The tail ends the paragraph now, on a line of its own.
    cut_tail(work_line, CutMode::kSoft);
    drop_trailing_space(current_text_line());
    if (!insert_line_after()) return false;
    paste_line(work_line);
    doc::TextLine& tail = current_text_line();
    tail.text[tail.length] = doc::line_end_of(work_line);
    return true;
  }
  if (current_line == line_count) {
    const int here = current_line;
    const int col = cursor_col;
    if (!insert_line_after()) return false;
    put_cursor_on(here, col);
  }
  cut_tail(work_line, CutMode::kKeep);
  drop_trailing_space(current_text_line());
  add_trailing_space(work_line);
  const doc::TextLine& next = line_at(current_line + 1);
  if (work_line.width + next.width <= max_line_width &&
      work_line.length + next.length <= doc::length_limit_for(doc::line_end_of(next))) {
    cursor_down();
    cursor_home();
    paste_line(work_line);
    return true;
  }
  if (!insert_line_after()) return false;
  paste_line(work_line);
  cursor_end();
  return true;
}

enum class Wrap { kPlaced, kNotPlaced, kRefused };

Wrap wrap(uint8_t code) {
  const int row = cursor_row;
  int col = cursor_col;
  int n = current_line;
  const doc::TextLine& line = current_text_line();

  if (col >= line.length) {
    // A space typed at the end opens an empty line and is not stored.
    if (code == doc::kSpace) {
      insert_line_after();
      return Wrap::kNotPlaced;
    }
    if (ends_in_space(line)) return insert_line_after() ? Wrap::kPlaced : Wrap::kNotPlaced;
  }
  cursor_end();
  if (ends_in_space(line)) {
    cursor_back();
    delete_char();
    place_cursor(row, col);
    return Wrap::kPlaced;
  }
  previous_word();
  if (cursor_col == 0) {
    // One single word fills the line.
    if (col >= line.length) return insert_line_after() ? Wrap::kPlaced : Wrap::kRefused;
    place_cursor(row, col);
    if (code != doc::kSpace) {
      toolkit::error_flash();
      return Wrap::kNotPlaced;
    }
  } else {
    next_word();
    const int s = cursor_col;
    if (col >= s) {
      if (code == doc::kSpace) {
        place_cursor(row, col);
      } else {
        // The cursor follows its word onto the next line.
        col -= s;
        ++n;
      }
    }
  }
  if (!split_at_cursor()) return Wrap::kRefused;
  place_cursor(n - top_line + 1, col);
  return Wrap::kPlaced;
}

}  // namespace

bool wrap_line(uint8_t code) {
  CaretHidden caret;
  settle_cursor();
  EditSnapshot before;
  const bool end_flag = at_line_end;
  const Wrap result = wrap(code);
  // A new line that was refused gives the whole wrap up: the text stays as
  // it was and the character is not placed.
  if (result == Wrap::kRefused) before.restore();
  at_line_end = end_flag;
  return result == Wrap::kPlaced;
}

}  // namespace editor

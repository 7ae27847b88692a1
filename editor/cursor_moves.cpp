// SPDX-License-Identifier: GPL-2.0-or-later
// Moving the cursor within the view; at the view's edges the view scrolls.
// Forward is one character on in the text, which is leftward on the screen.
#include <algorithm>

#include "display/text_draw.h"
#include "editor/buffer_screen.h"

namespace editor {

// Turns a view row and a column into the current line and the pixel position; the other moves go
// through here or scroll the view at its edges. A row past the text falls back to the last line:
// with top_line 5 and line_count 7, row 4 becomes row 3. The column is stored uncut. While
// at_line_end is set, moves up and down go to the end of the line they reach; sideways moves renew
// it.
void place_cursor(int row, int col) {
  CaretHidden caret;
  current_line = top_line + row - 1;
  if (current_line > line_count) {
    current_line = line_count;
    row = line_count - top_line + 1;
  }
  cursor_row = row;
  cursor_y = row_top(row);
  cursor_col = col;
  cursor_x = text_right - hebrew::display_text_width_n(current_text_line().text, col);
}

void cursor_home() {
  place_cursor(cursor_row, 0);
  at_line_end = false;
}

void cursor_end() {
  place_cursor(cursor_row, current_text_line().length);
  at_line_end = true;
}

void cursor_up() {
  CaretHidden caret;
  if (cursor_row == 1) {
    if (top_line <= 1) return;
    scroll_view_down();
  } else {
    // The column may lie past the end of a shorter line; show_cursor cuts it when the caret
    // returns.
    place_cursor(cursor_row - 1, cursor_col);
  }
  if (at_line_end) cursor_end();
}

void cursor_down() {
  CaretHidden caret;
  if (current_line >= line_count) return;
  if (cursor_row >= visible_rows) {
    scroll_view_up();
  } else {
    place_cursor(cursor_row + 1, cursor_col);
  }
  if (at_line_end) cursor_end();
}

void cursor_forward() {
  CaretHidden caret;
  const int length = current_text_line().length;
  if (cursor_col < length) {
    place_cursor(cursor_row, cursor_col + 1);
    at_line_end = cursor_col == length;
  } else if (current_line < line_count) {
    // Going home first clears at_line_end; otherwise cursor_down would jump to the end of the next
    // line.
    cursor_home();
    cursor_down();
  }
}

void cursor_back() {
  CaretHidden caret;
  if (cursor_col > 0) {
    place_cursor(cursor_row, std::min(cursor_col, int{current_text_line().length}) - 1);
    at_line_end = false;
  } else if (current_line > 1 && !practice_mode) {
    cursor_up();
    cursor_end();
  }
}

void next_word() {
  CaretHidden caret;
  const doc::TextLine& line = current_text_line();
  if (cursor_col >= line.length && current_line < line_count) {
    cursor_down();
    cursor_home();
    return;
  }
  int col = std::min(cursor_col, int{line.length});
  while (col < line.length && line.text[col] != doc::kSpace) ++col;
  if (col < line.length) ++col;
  place_cursor(cursor_row, col);
  at_line_end = col == line.length;
}

void previous_word() {
  CaretHidden caret;
  if (cursor_col == 0) {
    if (current_line > 1) {
      cursor_up();
      cursor_end();
    }
    return;
  }
  const doc::TextLine& line = current_text_line();
  int col = std::min(cursor_col, int{line.length}) - 1;
  while (col > 0 && line.text[col] != doc::kSpace) --col;
  place_cursor(cursor_row, std::max(col, 0));
  at_line_end = false;
}

}  // namespace editor

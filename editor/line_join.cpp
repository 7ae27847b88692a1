// SPDX-License-Identifier: GPL-2.0-or-later
// Joining the next line to the current one: all of it when it fits, else
// its leading whole words that fit. No space is put between the two texts.
#include "editor/buffer_screen.h"
#include "editor/line_edit.h"

namespace editor {

void join_next_line() {
  if (current_line >= line_count) return;
  CaretHidden caret;
  settle_cursor();
  const bool end_flag = at_line_end;
  const doc::TextLine& here = current_text_line();
  const doc::TextLine& next = line_at(current_line + 1);
  int row = cursor_row;
  const int col = cursor_col;
  // cursor_down scrolls the view when the cursor is on the last row.
  if (row >= visible_rows) --row;

  if (here.width + next.width <= max_line_width &&
      here.length + next.length <= doc::length_limit_for(doc::line_end_of(next))) {
    cursor_down();
    cursor_home();
    cut_tail(work_line, CutMode::kKeep);
    const uint8_t next_end = doc::line_end_of(current_text_line());
    place_cursor(row, col);
    // The joined line ends as the next line did; its limit is the one the
    // paste is measured against.
    doc::TextLine& joined = current_text_line();
    joined.text[joined.length] = next_end;
    paste_line(work_line);
    cursor_down();
    delete_line();
    place_cursor(row, col);
  } else {
    const int room = max_line_width - here.width;
    const int h =
        fitting_prefix(next, room, doc::length_limit_for(doc::line_end_of(here)) - here.length);
    if (h > 0) {
      cursor_down();
      place_cursor(cursor_row, h + 1);
      cut_head(work_line);
      drop_trailing_space(work_line);
      place_cursor(row, col);
      paste_line(work_line);
    }
  }
  at_line_end = end_flag;
}

}  // namespace editor

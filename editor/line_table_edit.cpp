// SPDX-License-Identifier: GPL-2.0-or-later
// Inserting and deleting whole lines: the rows below move on the screen and
// only a line that comes into view is drawn.
#include <algorithm>
#include <string>

#include "editor/buffer_screen.h"
#include "editor/line_edit.h"
#include "editor/line_records.h"
#include "editor/notice.h"

namespace editor {
namespace {

// The text area is drawn again when the screen under the message could not
// be put back.
void show_refusal(const std::string& message) {
  if (tell(message.c_str()) == toolkit::ScreenRestore::kFailed) redraw_text_area();
}

}  // namespace

bool insert_line_after() {
  CaretHidden caret;
  if (line_count >= doc::kMaxLines) {
    show_refusal("Maximum number of lines (" + std::to_string(doc::kMaxLines) + ") reached. OK? ");
    return false;
  }
  if (cursor_row >= visible_rows) {
    // The cursor keeps its line, which is now one row higher.
    const int line = current_line;
    scroll_view_up();
    put_cursor_on(line, cursor_col);
  }
  const int old_bottom = bottom_line;
  if (bottom_line - top_line + 1 < visible_rows) ++bottom_line;
  scroll_rows(cursor_row + 1, visible_rows, -1);

  doc::TextLine* record = allocate_line();
  if (!record) {
    bottom_line = old_bottom;
    show_refusal("Not enough memory to insert line. OK? ");
    redraw_text_area();
    return false;
  }
  std::copy_backward(line_table + current_line + 1, line_table + line_count + 1,
                     line_table + line_count + 2);
  ++line_count;
  line_table[current_line + 1] = record;
  cursor_home();
  cursor_down();
  return true;
}

void delete_line() {
  CaretHidden caret;
  if (line_count == 1) {
    cursor_home();
    cut_tail(cut_line, CutMode::kKeep);
    return;
  }
  const int used_rows = bottom_line - top_line + 1;
  scroll_rows(cursor_row, visible_rows, 1);
  cut_line = current_text_line();
  release_line(line_table[current_line]);
  std::copy(line_table + current_line + 1, line_table + line_count + 1, line_table + current_line);
  line_table[line_count] = nullptr;
  --line_count;
  if (bottom_line > line_count) {
    bottom_line = line_count;
  } else {
    draw_line_on_row(bottom_line, used_rows);
  }
  if (top_line > line_count) {
    // The view showed only the line that went: the new last line comes onto
    // the first row.
    top_line = line_count;
    bottom_line = line_count;
    draw_line_on_row(top_line, 1);
    cursor_row = 1;
  }
  place_cursor(cursor_row, cursor_col);
}

}  // namespace editor

// SPDX-License-Identifier: GPL-2.0-or-later
// Paging and scrolling the view. Scrolling moves whole text rows on the
// screen and draws only the one line that comes into view.
#include <algorithm>

#include "display/kit.h"
#include "display/row_band.h"
#include "editor/buffer_screen.h"
#include "editor/text_area.h"

namespace editor {

void scroll_rows(int first, int last, int n) {
  if (first > last || n == 0) return;
  const int rows = last - first + 1;
  const int moved = std::max(rows - std::abs(n), 0);
  if (n > 0) {
    kit::copy_pixel_rows(row_top(first + n), row_top(first), moved * line_height);
    const int vacated = first + moved;
    kit::clear_pixel_rows(row_top(vacated), (last - vacated + 1) * line_height);
    // A strip of the text area lower than one row under the moved rows would
    // otherwise keep what was there.
    const int rest_top = row_top(last + 1);
    const int rest = text_area_bottom - rest_top + 1;
    if (rest > 0 && rest < line_height) kit::clear_pixel_rows(rest_top, rest);
  } else {
    const int m = -n;
    kit::copy_pixel_rows(row_top(first), row_top(first + m), moved * line_height);
    kit::clear_pixel_rows(row_top(first), (rows - moved) * line_height);
  }
}

void page_up() {
  CaretHidden caret;
  clear_text_area();
  top_line = std::max(top_line - visible_rows, 1);
  bottom_line = std::min(top_line + visible_rows - 1, line_count);
  redraw_text_area();
}

void page_down() {
  if (bottom_line >= line_count) return;
  CaretHidden caret;
  clear_text_area();
  top_line = std::min(top_line + visible_rows, line_count - 1);
  bottom_line = std::min(top_line + visible_rows - 1, line_count);
  redraw_text_area();
}

void scroll_view_up() {
  CaretHidden caret;
  scroll_rows(1, visible_rows, 1);
  ++top_line;
  if (bottom_line < line_count) {
    ++bottom_line;
    draw_line_on_row(bottom_line, bottom_line - top_line + 1);
  }
  place_cursor(cursor_row, cursor_col);
}

void scroll_view_down() {
  CaretHidden caret;
  if (bottom_line - top_line + 1 >= visible_rows) --bottom_line;
  scroll_rows(1, visible_rows, -1);
  --top_line;
  draw_line_on_row(top_line, 1);
  place_cursor(cursor_row, cursor_col);
}

}  // namespace editor

// SPDX-License-Identifier: GPL-2.0-or-later
// Bringing the screen up to date after an edit: the view follows the cursor
// as it went, then every row whose line changed, or moved because lines
// were put in or taken out above it, is drawn again.
#include <algorithm>

#include "display/kit.h"
#include "display/row_band.h"
#include "lessons/text_area/text_view.h"

namespace lessons {

void TextView::show_change(const doc::Change& change) {
  CaretHidden caret(*this);
  for (const int line : change.passed) follow(line);
  const int count = doc_.line_count();
  // The view showed only lines that went: the new last line comes onto the
  // first row.
  if (top_ > count) set_top(count);
  follow(cursor_.line);

  int first_moved = visible_rows_ + 1;
  bool moved_up = false;
  for (const doc::LineShift& shift : change.shifts) {
    first_moved = std::min(first_moved, std::max(shift.at - top_ + 1, 1));
    moved_up = moved_up || shift.count < 0;
  }
  for (int row = 1; row <= visible_rows_; ++row) {
    const int index = top_ + row - 1;
    if (row < first_moved && !change.changed(index)) continue;
    clear_rows(row, 1);
    if (index <= count) draw_line_on_row(index, row);
  }
  if (moved_up) {
    // The strip under the rows, as a scroll up clears it.
    const int rest_top = row_top(visible_rows_ + 1);
    const int rest = area_bottom_ - rest_top + 1;
    if (rest > 0 && rest < line_height_) kit::clear_pixel_rows(rest_top, rest);
  }
}

}  // namespace lessons

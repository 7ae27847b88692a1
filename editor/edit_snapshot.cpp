// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/edit_snapshot.h"

#include <algorithm>

#include "editor/line_records.h"
#include "editor/text_buffer.h"

namespace editor {

// Copies the current line, the one after it and the work line by value on construction, which must
// come before the edit, so that restore() can write them over whatever the edit left there.
EditSnapshot::EditSnapshot()
    : line_(current_line),
      line_count_(line_count),
      top_line_(top_line),
      bottom_line_(bottom_line),
      cursor_row_(cursor_row),
      cursor_col_(cursor_col),
      at_line_end_(at_line_end),
      has_next_(current_line < line_count),
      current_(line_at(current_line)),
      work_(work_line) {
  if (has_next_) next_ = line_at(current_line + 1);
}

void EditSnapshot::restore() {
  while (line_count > line_count_) {
    release_line(line_table[line_ + 1]);
    std::copy(line_table + line_ + 2, line_table + line_count + 1, line_table + line_ + 1);
    line_table[line_count] = nullptr;
    --line_count;
  }
  line_at(line_) = current_;
  if (has_next_) line_at(line_ + 1) = next_;
  work_line = work_;
  top_line = top_line_;
  bottom_line = bottom_line_;
  cursor_row = cursor_row_;
  cursor_col = cursor_col_;
  at_line_end = at_line_end_;
  redraw_text_area();
}

}  // namespace editor

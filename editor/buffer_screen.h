// SPDX-License-Identifier: GPL-2.0-or-later
// The screen side of the text buffer, shared by the buffer's operations:
// text rows, clearing parts of them, moving a part of a row sideways through
// image_buffer, and keeping the caret out of the way while they draw.
#pragma once

#include "editor/text_buffer.h"

namespace editor {

// The top pixel row of text row `row` (1-based).
inline int row_top(int row) {
  return (row - 1) * line_height;
}

// Clears a rectangle of the screen to colour 0 (nothing when it is empty).
void clear_rect(int x0, int y0, int x1, int y1);
// Clears the whole text area, from the top of the screen to text_area_bottom.
void clear_text_area();
// Draws line `index` with its vowel marks on text row `row`.
void draw_line_on_row(int index, int row);
// Moves the pixels from x0 to x1 of the text row whose top is y by dx
// (left when negative) through image_buffer, and clears the strip the move
// leaves behind. With x0 right of x1 only the strip is cleared.
void shift_row_part(int y, int x0, int x1, int dx);
// Takes the pixels from x0 to x1 of the row at y into image_buffer, and puts
// them back with their left end at x.
void copy_row_part(int y, int x0, int x1);
void put_row_part(int x, int y);

// Cuts cursor_col to the current line's length (cursor_x follows).
void settle_cursor();
// Puts the cursor on line `index`, which must be in view, at column col.
void put_cursor_on(int index, int col);

// Hides the caret for the length of an operation and shows it again at the
// end if it was shown before.
class CaretHidden {
 public:
  CaretHidden();
  ~CaretHidden();
  CaretHidden(const CaretHidden&) = delete;
  CaretHidden& operator=(const CaretHidden&) = delete;

 private:
  bool was_shown_;
};

}  // namespace editor

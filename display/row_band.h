// SPDX-License-Identifier: GPL-2.0-or-later
// Moving a band of pixel rows up or down inside the screen, limited to a
// range of columns, as a copy inside display memory does.
#pragma once

namespace kit {

// Moves the pixels of the rows top to bottom, columns left to right, by dy
// rows (down when dy is above 0, up when below). The rows the band leaves
// keep their pixels; the caller fills them. Coordinates are relative to the
// viewport; rows that would come from or land outside the screen are left
// out, but not clipped by the viewport.
void move_row_band(int left, int top, int right, int bottom, int dy);

}  // namespace kit

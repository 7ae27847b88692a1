// SPDX-License-Identifier: GPL-2.0-or-later
// Bands of pixel rows moved inside the screen, as copies inside display
// memory did: the game's falling letters, the help window's and the editor's
// scrolling. Nothing is drawn again; the same pixels move.
#pragma once

namespace kit {

// Moves the pixels of the rows top to bottom, columns left to right, by dy
// rows (down when dy is above 0, up when below). The rows the band leaves
// keep their pixels; the caller fills them. Coordinates are relative to the
// viewport; rows that would come from or land outside the screen are left
// out, but not clipped by the viewport.
void move_row_band(int left, int top, int right, int bottom, int dy);

// Whole screen rows, across the full width and regardless of the viewport:
// copies count rows starting at screen row from_y onto the rows starting at
// to_y (the two may overlap), and sets count rows from y to colour index 0.
// Rows outside the screen are left out.
void copy_pixel_rows(int from_y, int to_y, int count);
void clear_pixel_rows(int y, int count);

}  // namespace kit

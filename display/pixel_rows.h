// SPDX-License-Identifier: GPL-2.0-or-later
// Whole pixel rows of the screen moved and cleared at once, across the full
// width and regardless of the viewport: the editor scrolls its text rows
// this way instead of drawing them again.
#pragma once

namespace kit {

// Copies count pixel rows starting at screen row from_y onto the rows
// starting at to_y. The two bands may overlap. Rows outside the screen are
// left out.
void copy_pixel_rows(int from_y, int to_y, int count);
// Sets count pixel rows starting at screen row y to colour index 0.
void clear_pixel_rows(int y, int count);

}  // namespace kit

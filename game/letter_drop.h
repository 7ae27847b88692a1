// SPDX-License-Identifier: GPL-2.0-or-later
// The falling letter: its block of the screen moved down one pixel row a
// step, without drawing the glyph again.
#pragma once

namespace game {

// Moves the block of byte columns x1 / 8 to (x2 + 7) / 8 and rows y1 to y2
// down one row a step, for up to steps steps, checking for a key after each
// and waiting delay_ms after every second row. Returns when the steps are
// done (steps is then 0) or when a key is waiting (steps holds the rows
// still to go). Nothing happens unless x1 is left of x2 and y1 above y2.
void drop_letter_block(int x1, int y1, int x2, int y2, int& steps, int delay_ms);

}  // namespace game

// SPDX-License-Identifier: GPL-2.0-or-later
// A mark shown on its own, as keycaps print the marks: the mark over a
// dotted circle that stands for the letter it goes on.
#pragma once

#include <cstdint>

namespace hebrew {

// Draws the sign of a mark (a code of display/mark_keys.h) against the pen
// like a glyph as wide as Samech, in the program-font text colour at the
// current scale, and moves the pen left by that width. A code that is no
// mark draws the circle alone.
void draw_mark_sign(uint8_t mark);
int mark_sign_width();

}  // namespace hebrew

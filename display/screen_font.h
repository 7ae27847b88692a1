// SPDX-License-Identifier: GPL-2.0-or-later
// The two Hebrew screen fonts, block and script letters: glyphs as filled
// polygons on a 13 x 23 grid of font units, with advance widths, vowel
// placement classes, dagesh dots and holes. One of them is current.
#pragma once

#include <cstdint>

namespace hebrew {

// A polygon: the byte n (at most 50), then n points of two bytes, x then y,
// in font units; the last point repeats the first.
using Polygon = uint8_t;

struct Glyph {
  const Polygon* shapes[5];  // drawn in order; the first null ends the list
  const Polygon* dagesh;     // the dot that marks a dagesh, or null
  int8_t advance;            // how far the pen moves left after the glyph, in units
  uint8_t vowel_class;       // where a vowel mark goes under this letter, 0 to 3
  uint8_t hole_mask;         // bit i: shape i is a hole, filled in the background colour
};

struct ScreenFont {
  const Glyph* glyphs[256];  // by display code; null: no glyph
  int16_t height;            // 22 units: the line height
  int16_t cell_width;        // 12 units: the grid column that stands left of the pen
};

extern const ScreenFont block_font;
extern const ScreenFont script_font;

// Makes font current and returns the one that was current before.
const ScreenFont* select_screen_font(const ScreenFont* font);
const ScreenFont* current_screen_font();
inline bool script_font_current() {
  return current_screen_font() == &script_font;
}

// The glyph of a display code in the current font, or null.
const Glyph* glyph_of(uint8_t code);
// True if the current font has a glyph for code, or code is the space.
bool is_drawable(uint8_t code);
// True for a letter Bet to Tav whose glyph in the current font has a dagesh dot.
bool takes_dagesh(uint8_t code);

// Back to the block font (tests).
void reset_screen_font();

}  // namespace hebrew

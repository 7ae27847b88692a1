// SPDX-License-Identifier: GPL-2.0-or-later
// A kit font at one size: how wide each character is, how high a line is,
// and how its glyphs are placed. Not for use outside display/kit_*.cpp.
#pragma once

#include "display/kit_fonts/kit_fonts.h"

namespace kit::detail {

// Pixels per font unit as a fraction, so that sizes scale without
// accumulating rounding.
struct Scale {
  int numerator = 1, denominator = 1;
  // floor(units * numerator / denominator), also for negative units.
  int pixels(int units) const;
};

struct TextFace {
  // nullptr for the 8 x 8 bitmap font.
  const fonts::StrokeFont* strokes = nullptr;
  // Bitmap font: how many screen pixels one font pixel covers each way.
  int bitmap_scale = 1;
  // Stroked fonts: the scales across and down, and the font's top line in
  // font units (where a glyph's text box begins).
  Scale x_scale, y_scale;
  int top_units = 0;
  // The height that textheight reports, in pixels.
  int height_pixels = 8;
};

// The face of a font number and size as settextstyle takes them: unknown
// fonts fall back to font 0, sizes are held to what each font offers.
TextFace text_face(int font, int size);

// The pixels the pen moves for one character (0 for a code the font lacks).
int char_advance(const TextFace& face, unsigned char code);

// Draws one character with its text box's top left corner at absolute
// (ax, ay), in colour, clipped to the viewport.
void draw_char(const TextFace& face, int ax, int ay, unsigned char code, int color);

}  // namespace kit::detail

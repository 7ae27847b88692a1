// SPDX-License-Identifier: GPL-2.0-or-later
// The glyphs of one print font: every code the print job asks for, drawn
// from the Culmus faces at 18 points and one printer resolution.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/print_fonts/dots.h"
#include "tools/print_fonts/face.h"

namespace printfont {

struct Resolution {
  int x_dpi, y_dpi;
};

struct FontGlyph {
  uint8_t code;
  Dots dots;
  int advance;  // dots the pen moves right
};

// The block font's glyphs (script false) or the script font's, in code
// order. The block font is drawn from block; the script font's letters from
// script and its marks, digits and punctuation from block, as on screen.
// False with a message when a face lacks a character it needs.
bool build_glyphs(const Face& block, const Face& script, bool is_script, Resolution resolution,
                  std::vector<FontGlyph>& glyphs, std::string& error);

}  // namespace printfont

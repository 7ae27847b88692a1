// SPDX-License-Identifier: GPL-2.0-or-later
// Writes a print font file: the signature, the PCL soft-font descriptor, the
// character set and the glyph entries, each bitmap compressed where that is
// smaller.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/print_fonts/glyph_set.h"

namespace printfont {

struct FontDescription {
  std::string name;  // at most 16 characters, for the descriptor
  bool script;
  Resolution resolution;
};

// The glyph's plain bitmap: rows of (width + 7) / 8 bytes, leftmost dot in
// the high bit.
std::vector<uint8_t> plain_bitmap(const Dots& dots);
// The compressed form of a plain bitmap, or an empty one when no marker fits
// or it would not be smaller.
std::vector<uint8_t> compressed_bitmap(const std::vector<uint8_t>& plain, int row_bytes);

// The baseline row and the cell height of the glyphs.
int baseline_row(const std::vector<FontGlyph>& glyphs);
int cell_height(const std::vector<FontGlyph>& glyphs);

std::vector<uint8_t> font_file(const std::vector<FontGlyph>& glyphs, const FontDescription& font);

}  // namespace printfont

// SPDX-License-Identifier: GPL-2.0-or-later
// The glyphs of the screen fonts with their fixed metrics: advance widths,
// vowel placement classes and which letters carry a dagesh dot.
#pragma once

#include <cstdint>
#include <vector>

namespace fontgen {

// Where a letter of both fonts comes from: the character whose outline is
// fitted, with the advance widths, vowel classes and dagesh dots it must have.
struct LetterSource {
  uint8_t code;
  const char* name;
  unsigned source;  // the character whose outline is fitted
  int block_width, block_class;
  bool block_dagesh;
  int script_width;
  bool script_dagesh;
  int block_fit_width, script_fit_width;  // width the outline is fitted into, right-aligned
};

// Where a glyph shared by both fonts (digits, punctuation, vowel marks) comes
// from, and its advance width.
struct SharedGlyphSource {
  uint8_t code;
  const char* name;
  unsigned source;  // 0: drawn by hand only
  int width;
};

const std::vector<LetterSource>& letters();
const std::vector<SharedGlyphSource>& latin_glyphs();
const std::vector<SharedGlyphSource>& vowel_marks();

}  // namespace fontgen

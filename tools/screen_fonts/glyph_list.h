// SPDX-License-Identifier: GPL-2.0-or-later
// The glyphs of the screen fonts with their fixed metrics: advance widths,
// vowel placement classes and which letters carry a dagesh dot.
#pragma once

#include <cstdint>
#include <vector>

namespace fontgen {

struct LetterSpec {
  uint8_t code;
  const char* name;
  unsigned source;  // the character whose outline is fitted
  int block_width, block_class;
  bool block_dagesh;
  int script_width;
  bool script_dagesh;
  int block_fit_width, script_fit_width;  // width the outline is fitted into, right-aligned
};

struct SharedSpec {
  uint8_t code;
  const char* name;
  unsigned source;  // 0: drawn by hand only
  int width;
};

const std::vector<LetterSpec>& letters();
const std::vector<SharedSpec>& latin_glyphs();
const std::vector<SharedSpec>& vowel_marks();

}  // namespace fontgen

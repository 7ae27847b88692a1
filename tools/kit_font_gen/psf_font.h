// SPDX-License-Identifier: GPL-2.0-or-later
// Reads a Linux console font (PSF version 1 or 2, gzip-compressed or not)
// with its Unicode table.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fontgen {

struct PsfFont {
  int width = 0, height = 0;
  int bytes_per_row = 0;
  std::vector<std::vector<uint8_t>> glyphs;  // height * bytes_per_row bytes each
  std::map<uint32_t, int> glyph_of;          // Unicode character to glyph index
};

// Returns false with a message when the file cannot be read or is not a
// console font with a Unicode table.
bool read_psf(const std::string& path, PsfFont& font, std::string& error);

}  // namespace fontgen

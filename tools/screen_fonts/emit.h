// SPDX-License-Identifier: GPL-2.0-or-later
// Writes glyph tables as readable C++ data.
#pragma once

#include <string>
#include <vector>

#include "tools/screen_fonts/geometry.h"

namespace fontgen {

struct TableFile {
  std::string path;
  std::string description;                        // the file's opening comment, full sentences
  std::string prefix;                             // of the names of the polygons and glyphs
  std::vector<std::pair<int, GlyphData>> glyphs;  // by display code
};

// The table of one font's own glyphs, with the font record built from them
// and the shared glyphs.
bool write_font_table(const TableFile& table, const std::string& font_name, std::string& error);
// The shared Latin glyphs and vowel marks, with their header.
bool write_shared_table(const TableFile& table, const std::string& header_path, std::string& error);

}  // namespace fontgen

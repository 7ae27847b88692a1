// SPDX-License-Identifier: GPL-2.0-or-later
// Writes the glyph tables as C++ sources for display/kit_fonts/.
#pragma once

#include <string>
#include <vector>

#include "hershey_font.h"
#include "psf_font.h"

namespace fontgen {

// The 8 x 8 font in the PC character set, taken from the console font by
// Unicode character. Returns the C++ source.
std::string bitmap_table_source(const PsfFont& font, const std::string& source_name);

// A stroked font of codes 32 to 126 from the first 95 Hershey glyphs.
struct StrokeTableInfo {
  std::string table_name;   // the StrokeFont's name, e.g. "kTriplexStrokes"
  std::string description;  // a line that says what the font is
  std::string source_name;  // the file it came from
};
std::string stroke_table_source(const std::vector<HersheyGlyph>& glyphs,
                                const StrokeTableInfo& info);

}  // namespace fontgen

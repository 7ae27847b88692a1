// SPDX-License-Identifier: GPL-2.0-or-later
// Review sheets of a print font as PNG pictures, each dot drawn at its real
// aspect (a dot matrix row is two pixels high, a column one wide): every
// glyph on its baseline with its advance, and every letter with each vowel
// mark and its dagesh placed as the print job places them.
#pragma once

#include <string>
#include <vector>

#include "tools/print_fonts/glyph_set.h"

namespace printfont {

bool write_sheets(const std::vector<FontGlyph>& glyphs, Resolution resolution,
                  const std::string& path_stem, std::string& error);

}  // namespace printfont

// SPDX-License-Identifier: GPL-2.0-or-later
// Builds a screen font record at compile time from a list of glyphs by
// display code: the font's own letters and the glyphs both fonts share.
#pragma once

#include <cstddef>
#include <cstdint>

#include "display/screen_font.h"

namespace hebrew::fonts {

struct FontEntry {
  uint8_t code;
  const Glyph* glyph;
};

// Both fonts: 22 units high, the grid's column 12 left of the pen.
constexpr int16_t kFontHeight = 22;
constexpr int16_t kCellWidth = 12;

template <size_t OwnCount, size_t SharedCount>
constexpr ScreenFont make_font(const FontEntry (&own)[OwnCount],
                               const FontEntry (&shared)[SharedCount]) {
  ScreenFont font{};
  for (const FontEntry& entry : shared) font.glyphs[entry.code] = entry.glyph;
  for (const FontEntry& entry : own) font.glyphs[entry.code] = entry.glyph;
  font.height = kFontHeight;
  font.cell_width = kCellWidth;
  return font;
}

}  // namespace hebrew::fonts

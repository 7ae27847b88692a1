// SPDX-License-Identifier: GPL-2.0-or-later
// (Placeholder: fonts without glyphs until the glyph tables are in.)
#include "display/screen_font.h"

namespace hebrew {

const ScreenFont block_font = {{}, 22, 12};
const ScreenFont script_font = {{}, 22, 12};

namespace {
const ScreenFont* g_current = &block_font;
}

const ScreenFont* select_screen_font(const ScreenFont* font) {
  const ScreenFont* before = g_current;
  g_current = font;
  return before;
}
const ScreenFont* current_screen_font() {
  return g_current;
}
const Glyph* glyph_of(uint8_t code) {
  return g_current->glyphs[code];
}
bool is_drawable(uint8_t code) {
  return code == 32 || glyph_of(code) != nullptr;
}
bool takes_dagesh(uint8_t code) {
  const Glyph* g = glyph_of(code);
  return code >= 129 && code <= 154 && g && g->dagesh;
}
void reset_screen_font() {
  g_current = &block_font;
}

}  // namespace hebrew

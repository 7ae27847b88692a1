// SPDX-License-Identifier: GPL-2.0-or-later
// The current screen font and the glyph lookups made through it. The fonts
// themselves are constant tables in display/fonts.
#include "display/screen_font.h"

#include "display/display_codes.h"

namespace hebrew {
namespace {

constexpr uint8_t kSpace = 32;
using display_code::kBet;
using display_code::kTav;

const ScreenFont* g_current_font = &block_font;

}  // namespace

const ScreenFont* select_screen_font(const ScreenFont* font) {
  const ScreenFont* before = g_current_font;
  if (font != nullptr) g_current_font = font;
  return before;
}

const ScreenFont* current_screen_font() {
  return g_current_font;
}

const Glyph* glyph_of(uint8_t code) {
  return g_current_font->glyphs[code];
}

bool is_drawable(uint8_t code) {
  return code == kSpace || glyph_of(code) != nullptr;
}

bool takes_dagesh(uint8_t code) {
  if (code < kBet || code > kTav) return false;
  const Glyph* glyph = glyph_of(code);
  return glyph != nullptr && glyph->dagesh != nullptr;
}

void reset_screen_font() {
  g_current_font = &block_font;
}

}  // namespace hebrew

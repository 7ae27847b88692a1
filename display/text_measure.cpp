// SPDX-License-Identifier: GPL-2.0-or-later
// Measuring Hebrew text: sums of advance widths at the current scale. Codes
// without a glyph measure 0. Nothing here draws or allocates.
#include "display/keyboard_map.h"
#include "display/screen_font.h"
#include "display/text_draw.h"

namespace hebrew {

int glyph_width(uint8_t code) {
  const Glyph* glyph = glyph_of(code);
  if (glyph == nullptr) return 0;
  return glyph->advance << text_scale();
}

int key_text_width(const char* key_string) {
  if (key_string == nullptr) return 0;
  int width = 0;
  for (const char* c = key_string; *c != '\0'; ++c) {
    width += glyph_width(keymap::display_code_of(static_cast<uint8_t>(*c)));
  }
  return width;
}

int display_text_width(const uint8_t* display_string) {
  if (display_string == nullptr) return 0;
  int width = 0;
  for (const uint8_t* c = display_string; *c != 0; ++c) width += glyph_width(*c);
  return width;
}

int display_text_width_n(const uint8_t* display_string, int n) {
  if (display_string == nullptr) return 0;
  int width = 0;
  for (int i = 0; i < n && display_string[i] != 0; ++i) width += glyph_width(display_string[i]);
  return width;
}

}  // namespace hebrew

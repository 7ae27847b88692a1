// SPDX-License-Identifier: GPL-2.0-or-later
// Drawing key strings and display strings at the pen, first character
// rightmost. Key characters go through the keyboard map one by one.
#include "display/text_draw.h"

#include "display/keyboard_map.h"
#include "display/kit.h"

namespace hebrew {

void draw_key_char(char key) {
  draw_glyph(keymap::display_code_of(static_cast<uint8_t>(key)));
}

void draw_key_text(const char* key_string) {
  if (key_string == nullptr) return;
  for (const char* c = key_string; *c != '\0'; ++c) draw_key_char(*c);
}

void draw_display_text(const uint8_t* display_string) {
  if (display_string == nullptr) return;
  for (const uint8_t* c = display_string; *c != 0; ++c) draw_glyph(*c);
}

void draw_key_text_at(int x, int y, const char* key_string) {
  const int saved_x = kit::getx();
  const int saved_y = kit::gety();
  kit::moveto(x, y);
  draw_key_text(key_string);
  kit::moveto(saved_x, saved_y);
}

}  // namespace hebrew

// SPDX-License-Identifier: GPL-2.0-or-later
// (Placeholder: measures and draws nothing until the glyph tables are in.)
#include "display/text_draw.h"

#include "display/kit.h"

namespace hebrew {
namespace {
int g_scale = 0, g_text = 14, g_background = 0;
}
void set_text_scale(int shift) {
  g_scale = shift;
}
int text_scale() {
  return g_scale;
}
void set_text_colors(int t, int b) {
  g_text = t;
  g_background = b;
}
void get_text_colors(int& t, int& b) {
  t = g_text;
  b = g_background;
}
int text_height() {
  return 22 << g_scale;
}
int glyph_width(uint8_t) {
  return 0;
}
int key_text_width(const char*) {
  return 0;
}
int display_text_width(const uint8_t*) {
  return 0;
}
int display_text_width_n(const uint8_t*, int) {
  return 0;
}
void draw_glyph(uint8_t) {}
void draw_key_char(char) {}
void draw_key_text(const char*) {}
void draw_display_text(const uint8_t*) {}
void draw_key_text_at(int, int, const char*) {}
void draw_dagesh(uint8_t) {}
void draw_vowel_marks(int, int, uint8_t, uint8_t) {}
void draw_key_vowel_row(const char*, const char*) {}
void draw_display_vowel_row(const uint8_t*, const char*) {}
void redraw_glyph_alone(int, int, uint8_t) {}
void clear_key_text(int, int, const char*) {}
void reset_text_state() {
  g_scale = 0;
  g_text = 14;
  g_background = 0;
}
}  // namespace hebrew

// SPDX-License-Identifier: GPL-2.0-or-later
// Clearing text areas to the background colour: under one glyph (to take
// its marks off) or under a whole key string.
#include "display/kit.h"
#include "display/text_draw.h"

namespace hebrew {
namespace {

void clear_span(int right_x, int top_y, int width) {
  int text_color = 0, background_color = 0;
  get_text_colors(text_color, background_color);
  kit::setcolor(background_color);
  kit::setfillstyle(kit::kSolidFill, background_color);
  kit::bar(right_x - width + 1, top_y, right_x, top_y + text_height());
}

}  // namespace

void redraw_glyph_alone(int x, int y, uint8_t code) {
  clear_span(x, y, glyph_width(code));
  kit::moveto(x, y);
  draw_glyph(code);
}

void clear_key_text(int x, int y, const char* key_string) {
  clear_span(x, y, key_text_width(key_string));
}

}  // namespace hebrew

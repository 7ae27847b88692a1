// SPDX-License-Identifier: GPL-2.0-or-later
// The circle stands where Samech's round body stands, so every mark goes
// where it goes under or over Samech: the vowels below it (above for
// holam), the dagesh in its middle, the Shin dot over its right corner and
// the Sin dot over its left one, as on the letters with those dots.
#include "display/mark_sign.h"

#include "display/display_codes.h"
#include "display/keyboard_map.h"
#include "display/kit.h"
#include "display/mark_keys.h"
#include "display/screen_font.h"
#include "display/text_draw.h"

namespace hebrew {
namespace {

struct GridPoint {
  int u, v;
};

// Twelve dots round the middle of Samech's body, in font units.
constexpr GridPoint kCircleDots[] = {{12, 8}, {12, 11}, {10, 14}, {8, 15}, {5, 15}, {3, 14},
                                     {1, 11}, {1, 8},   {3, 5},   {5, 4},  {8, 4},  {10, 5}};
// The dots of Shin: the square one unit wide at the top corners.
constexpr GridPoint kShinDot{11, 0};
constexpr GridPoint kSinDot{0, 0};

// The pixel of a grid point for a glyph against the pen (as the glyphs are
// drawn: column 12 is the last pixel column left of the pen).
int pixel_x(int pen_x, int u, int shift) {
  return pen_x - (current_screen_font()->cell_width << shift) - 1 + (u << shift);
}

void draw_dot(int pen_x, int pen_y, GridPoint p, int shift) {
  const int x = pixel_x(pen_x, p.u, shift), y = pen_y + (p.v << shift);
  const kit::Point square[5] = {{x, y},
                                {x + (1 << shift), y},
                                {x + (1 << shift), y + (1 << shift)},
                                {x, y + (1 << shift)},
                                {x, y}};
  kit::fillpoly(5, square);
}

}  // namespace

int mark_sign_width() {
  return glyph_width(keymap::kSamech);
}

void draw_mark_sign(uint8_t mark) {
  const int shift = text_scale();
  const int pen_x = kit::getx(), pen_y = kit::gety();
  int text_color = 0, background_color = 0;
  get_text_colors(text_color, background_color);
  kit::setcolor(text_color);
  kit::setfillstyle(kit::kSolidFill, text_color);
  const int size = 1 << shift;
  for (const GridPoint& p : kCircleDots) {
    const int x = pixel_x(pen_x, p.u, shift), y = pen_y + (p.v << shift);
    kit::bar(x, y, x + size - 1, y + size - 1);
  }
  if (mark == keymap::kShinDotMark || mark == keymap::kSinDotMark) {
    draw_dot(pen_x, pen_y, mark == keymap::kShinDotMark ? kShinDot : kSinDot, shift);
  } else if (mark == keymap::kDageshMark) {
    draw_vowel_marks(pen_x, pen_y, keymap::kSamech, display_code::kDageshAlone);
  } else if (keymap::is_mark_code(mark)) {
    draw_vowel_marks(pen_x, pen_y, keymap::kSamech, mark);
  }
  kit::moveto(pen_x - mark_sign_width(), pen_y);
}

}  // namespace hebrew

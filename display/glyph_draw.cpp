// SPDX-License-Identifier: GPL-2.0-or-later
// Drawing one glyph against the left side of the pen, and a letter's dagesh
// dot. A grid point (u, v) of a glyph lands on the pixel
// (pen_x - (cell_width << scale) - 1 + (u << scale), pen_y + (v << scale)),
// so grid column 12 is the last pixel column left of the pen.
#include "display/kit.h"
#include "display/screen_font.h"
#include "display/text_draw.h"

namespace hebrew {
namespace {

constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kSpace = 32;
constexpr int kMaxShapes = 5;
constexpr int kMaxPolygonPoints = 50;

// Converts a polygon of font units to pixels and fills it with the kit's
// current fill and colour. The point list lives on the stack.
void fill_polygon(const Polygon* polygon, int origin_x, int origin_y, int shift) {
  int count = polygon[0];
  if (count > kMaxPolygonPoints) count = kMaxPolygonPoints;
  kit::Point points[kMaxPolygonPoints];
  for (int i = 0; i < count; ++i) {
    points[i].x = origin_x + (polygon[1 + 2 * i] << shift);
    points[i].y = origin_y + (polygon[2 + 2 * i] << shift);
  }
  kit::fillpoly(count, points);
}

int grid_origin_x(int pen_x, int shift) {
  return pen_x - (current_screen_font()->cell_width << shift) - 1;
}

void use_color(int color) {
  kit::setcolor(color);
  kit::setfillstyle(kit::kSolidFill, color);
}

}  // namespace

void draw_glyph(uint8_t code) {
  const int shift = text_scale();
  const int pen_x = kit::getx();
  const int pen_y = kit::gety();
  if (code == kCarriageReturn) {
    kit::moveto(kit::getmaxx(), pen_y + (current_screen_font()->height << shift));
    return;
  }
  const Glyph* glyph = glyph_of(code);
  if (glyph == nullptr) return;
  int text_color = 0, background_color = 0;
  get_text_colors(text_color, background_color);
  use_color(text_color);
  const int advance = glyph->advance << shift;
  // A glyph that would reach past the left edge is left out and the pen stays.
  if (pen_x - advance < 0) return;
  const int origin_x = grid_origin_x(pen_x, shift);
  for (int i = 0; i < kMaxShapes && glyph->shapes[i] != nullptr; ++i) {
    if ((glyph->hole_mask >> i) & 1) {
      // A hole is filled in the background and outlined in the text colour;
      // the space's hole is background through and through.
      kit::setfillstyle(kit::kSolidFill, background_color);
      if (code == kSpace) kit::setcolor(background_color);
      fill_polygon(glyph->shapes[i], origin_x, pen_y, shift);
      use_color(text_color);
    } else {
      fill_polygon(glyph->shapes[i], origin_x, pen_y, shift);
    }
  }
  kit::moveto(pen_x - advance, pen_y);
}

void draw_dagesh(uint8_t letter) {
  const Glyph* glyph = glyph_of(letter);
  if (glyph == nullptr || glyph->dagesh == nullptr) return;
  int text_color = 0, background_color = 0;
  get_text_colors(text_color, background_color);
  use_color(text_color);
  const int shift = text_scale();
  fill_polygon(glyph->dagesh, grid_origin_x(kit::getx(), shift), kit::gety(), shift);
}

}  // namespace hebrew

// SPDX-License-Identifier: GPL-2.0-or-later
// The kit fonts' sizes and metrics, and drawing one glyph.
//
// Font 0 is the 8 x 8 bitmap font; size n (2 to 10) draws each of its pixels
// as an n x n block, sizes 0 and 1 draw it as it is. Its text box is the
// 8 x 8 cell.
//
// Fonts 1 to 3 are stroked: their glyphs are lines between points in font
// units, scaled by the font's base scale (pixels per unit at size 4) times
// the size factor (size 0 is size 4). Each stroked font has a text box: from
// its top line down by its height. Top justification puts the top line at
// the given y, bottom justification the bottom of the box, and textheight
// reports the box's height whatever the text.
// - Triplex and sans-serif, the title fonts, have the capitals as their box
//   (from y = -12 down to the baseline at 9): titles stack by the caller's
//   own line steps, bottom justification sits the text on its baseline, and
//   the capitals are 25 pixels high at size 4. The triplex is drawn at four
//   fifths of its width so that the program's longest title lines fit the
//   screen at size 4 and "Keyboard Kaviron" at size 7; the sans-serif, a
//   narrower design, at nine tenths.
// - The small font, for running text, has the whole body of the font and a
//   little leading as its box (from -16, the top of the brackets, down 35
//   units, 3 past the bottom of the descenders), so lines set one textheight
//   apart do not touch; its textheight is 14 at size 7 and 11 at size 6. It
//   is drawn a little wider than high, which keeps its small letters open.
// The stroked fonts hold codes 32 to 126; other codes are not drawn and
// take no room.
#include "display/kit_text_face.h"

#include "display/kit_state.h"
#include "display/raster.h"

namespace kit::detail {
namespace {

// Base scales are in 1/1024 pixel per font unit at size 4.
constexpr int kBaseScaleOne = 1024;

// A stroked font's base scales across and down, and its text box: the top
// line and the height in font units.
struct StrokeMetrics {
  const fonts::StrokeFont* font;
  int x_base, y_base;
  int top_units, height_units;
};

const StrokeMetrics& stroke_metrics(int font) {
  static const StrokeMetrics kTriplex{&fonts::kTriplexStrokes, 957, 1220, -12, 21};
  static const StrokeMetrics kSmall{&fonts::kSmallStrokes, 224, 208, -16, 35};
  static const StrokeMetrics kSansSerif{&fonts::kSansSerifStrokes, 1100, 1220, -12, 21};
  return font == kTriplexFont ? kTriplex : font == kSmallFont ? kSmall : kSansSerif;
}

// The classic size factors of stroked text, size 4 being the plain size.
struct Factor {
  int numerator, denominator;
};
constexpr Factor kSizeFactors[11] = {{1, 1}, {3, 5}, {2, 3}, {3, 4}, {1, 1}, {4, 3},
                                     {5, 3}, {2, 1}, {8, 3}, {3, 1}, {10, 3}};
constexpr int kLargestSize = 10;

int clamp_size(int size) {
  return size < 0 ? 0 : size > kLargestSize ? kLargestSize : size;
}

const fonts::StrokeGlyph* stroke_glyph(const fonts::StrokeFont& font, unsigned char code) {
  const int index = code - font.first_code;
  if (index < 0 || index >= font.glyph_count) return nullptr;
  return &font.glyphs[index];
}

void draw_bitmap_char(const TextFace& face, int ax, int ay, unsigned char code, int color) {
  const int n = face.bitmap_scale;
  const PixelTarget target(color);
  for (int row = 0; row < 8; ++row) {
    const unsigned bits = fonts::kBitmap8x8[code][row];
    if (bits == 0) continue;
    int column = 0;
    while (column < 8) {
      if (!(bits & (0x80u >> column))) {
        ++column;
        continue;
      }
      const int run_start = column;
      while (column < 8 && (bits & (0x80u >> column))) ++column;
      for (int dy = 0; dy < n; ++dy) {
        target.fill(ay + row * n + dy, ax + run_start * n, ax + column * n - 1);
      }
    }
  }
}

void draw_stroke_char(const TextFace& face, int ax, int ay, unsigned char code, int color) {
  const fonts::StrokeGlyph* glyph = stroke_glyph(*face.strokes, code);
  if (!glyph) return;
  const fonts::StrokeVertex* v = face.strokes->vertices + glyph->first;
  const PixelTarget target(color);
  auto plot = [&target](int x, int y) { target.put(x, y); };
  bool pen_down = false;
  int px = 0, py = 0;
  for (int i = 0; i < glyph->count; ++i) {
    if (fonts::is_pen_up(v[i])) {
      pen_down = false;
      continue;
    }
    const int x = ax + face.x_scale.pixels(v[i].x - glyph->left);
    const int y = ay + face.y_scale.pixels(v[i].y - face.top_units);
    // A stroke's first point is drawn too, so a single point shows as a dot.
    if (pen_down)
      raster::trace_line(px, py, x, y, plot);
    else
      plot(x, y);
    pen_down = true;
    px = x;
    py = y;
  }
}

}  // namespace

int Scale::pixels(int units) const {
  const long product = static_cast<long>(units) * numerator;
  const long quotient = product / denominator;
  return static_cast<int>(product % denominator != 0 && product < 0 ? quotient - 1 : quotient);
}

TextFace text_face(int font, int size) {
  TextFace face;
  size = clamp_size(size);
  if (font != kTriplexFont && font != kSmallFont && font != kSansSerifFont) {
    face.bitmap_scale = size < 1 ? 1 : size;
    face.height_pixels = 8 * face.bitmap_scale;
    return face;
  }
  const StrokeMetrics& m = stroke_metrics(font);
  const Factor f = kSizeFactors[size];
  face.strokes = m.font;
  face.x_scale = {m.x_base * f.numerator, kBaseScaleOne * f.denominator};
  face.y_scale = {m.y_base * f.numerator, kBaseScaleOne * f.denominator};
  face.top_units = m.top_units;
  face.height_pixels = face.y_scale.pixels(m.height_units);
  return face;
}

int char_advance(const TextFace& face, unsigned char code) {
  if (!face.strokes) return 8 * face.bitmap_scale;
  const fonts::StrokeGlyph* glyph = stroke_glyph(*face.strokes, code);
  if (!glyph) return 0;
  // Rounded to the nearest pixel, so a line of text is about as wide as its
  // font units say.
  const Scale& s = face.x_scale;
  const long units = glyph->right > glyph->left ? glyph->right - glyph->left : 0;
  return static_cast<int>((units * s.numerator + s.denominator / 2) / s.denominator);
}

void draw_char(const TextFace& face, int ax, int ay, unsigned char code, int color) {
  if (face.strokes)
    draw_stroke_char(face, ax, ay, code, color);
  else
    draw_bitmap_char(face, ax, ay, code, color);
}

}  // namespace kit::detail

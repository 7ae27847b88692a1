// SPDX-License-Identifier: GPL-2.0-or-later
// Kit text: the style, measuring and drawing of Latin text in the kit's
// fonts, in the current colour on a transparent background. Text is always
// drawn horizontally (direction 0); a vertical direction is kept in the
// settings but drawn horizontally too, since nothing in the program writes
// upward. Drawing plots the colour whatever the write mode, and neither
// measuring nor drawing allocates.
#include <climits>

#include "display/kit_state.h"
#include "display/kit_text_face.h"

namespace kit {

using detail::state;

namespace {

detail::TextFace current_face() {
  return detail::text_face(state().text.font, state().text.size);
}

// Widths are summed in a wide type and held below INT_MAX, so no text,
// however long, overflows them.
int width_of(const detail::TextFace& face, const char* text) {
  if (!text) return 0;
  long long width = 0;
  for (const char* p = text; *p && width < INT_MAX / 2; ++p) {
    width += detail::char_advance(face, static_cast<unsigned char>(*p));
  }
  return width < INT_MAX / 2 ? static_cast<int>(width) : INT_MAX / 2;
}

// Draws text anchored at viewport (x, y) by the current justification and
// hands back its width.
int draw_text(int x, int y, const char* text) {
  const detail::TextFace face = current_face();
  const int width = width_of(face, text);
  if (!text || !*text) return width;
  const TextSettings& t = state().text;
  long long ax = detail::abs_x(x);
  if (t.horizontal == kCenterText)
    ax -= width / 2;
  else if (t.horizontal == kRightText)
    ax -= width;
  int ay = detail::abs_y(y);
  if (t.vertical == kCenterText)
    ay -= face.height_pixels / 2;
  else if (t.vertical == kBottomText)
    ay -= face.height_pixels;
  const int color = state().color;
  const int right_edge = detail::screen_width();
  for (const char* p = text; *p && ax < right_edge; ++p) {
    const unsigned char code = static_cast<unsigned char>(*p);
    const int advance = detail::char_advance(face, code);
    // Glyphs wholly left of the screen are skipped; their strokes may reach a
    // little past their advance, so a margin of one advance is kept.
    if (ax + 2 * advance >= 0) detail::draw_char(face, static_cast<int>(ax), ay, code, color);
    ax += advance;
  }
  return width;
}

}  // namespace

void settextstyle(int font, int direction, int size) {
  state().text.font = font;
  state().text.direction = direction;
  state().text.size = size;
}

void settextjustify(int horizontal, int vertical) {
  state().text.horizontal = horizontal;
  state().text.vertical = vertical;
}

TextSettings gettextsettings() {
  return state().text;
}

int textwidth(const char* text) {
  return width_of(current_face(), text);
}

int textheight(const char*) {
  return current_face().height_pixels;
}

int textbaseline() {
  const detail::TextFace face = current_face();
  // The first row under the letters' ink: the bitmap font's capitals fill
  // rows 0 to 6 of its cell; the stroked fonts stand on their line 9 in
  // font units, which is drawn.
  constexpr int kBitmapBaselineRows = 7, kStrokeBaselineUnits = 9;
  if (!face.strokes) return kBitmapBaselineRows * face.bitmap_scale;
  return face.y_scale.pixels(kStrokeBaselineUnits - face.top_units) + 1;
}

void outtextxy(int x, int y, const char* text) {
  draw_text(x, y, text);
}

void outtext(const char* text) {
  const int width = draw_text(state().x, state().y, text);
  if (state().text.horizontal == kLeftText) state().x += width;
}

}  // namespace kit

// SPDX-License-Identifier: GPL-2.0-or-later
// Ordinary keys and the key-shaped boxes. The key looks lit from the lower
// left and stands on a skirt that widens D pixels to each side and reaches
// DY pixels below it.
#include "lessons/keyboard/key_drawing.h"

#include "display/kit.h"
#include "display/mark_keys.h"
#include "display/mark_sign.h"
#include "display/screen_font.h"
#include "display/text_draw.h"
#include "lessons/keyboard/keyboard_marks.h"
#include "lessons/keyboard/keyboard_style.h"
#include "toolkit/boxes.h"

namespace lessons {
namespace {

// The skirt under a key of the given width with its top at y. A box's dark
// side starts at its top right corner; a key's a corner radius further in.
void draw_bevel(int x, int y, int width, bool box, const KeyboardStyle& s) {
  const KeyboardMetrics& m = keyboard_metrics;
  const int r = m.corner_radius, d = m.side_bevel_depth, dy = m.bottom_bevel_depth;
  const int h = s.key_height;
  fill_bevel_quad(s.light_bevel_color, {x + r, y}, {x + r / 2, y + h - r}, {x - d, y + h + dy},
                  {x - d, y + d});
  fill_bevel_quad(s.light_bevel_color, {x + width - r / 2, y + h - r}, {x + r / 2, y + h - r},
                  {x - d, y + h + dy}, {x + width + d, y + h + dy});
  kit::setcolor(s.bevel_edge_color);
  kit::line(x + r / 2, y + h - r, x - d, y + h + dy);
  const kit::Point dark_second =
      box ? kit::Point{x + width - r / 2, y} : kit::Point{x + width - r, y};
  fill_bevel_quad(s.dark_bevel_color, {x + width - r / 2, y + h - r}, dark_second,
                  {x + width + d, y + d}, {x + width + d, y + h + dy});
}

// The face (filled unless only the ring is asked for) and, in ring mode, the
// inner ring in the face colour.
void draw_face(int x, int y, int width, int mode, const KeyboardStyle& s) {
  const int r = keyboard_metrics.corner_radius;
  kit::setcolor(s.outline_color);
  kit::setfillstyle(kit::kSolidFill, s.face_color);
  toolkit::draw_rounded_box({x, y, x + width, y + s.key_height}, r, mode != kRingOnly);
  if (mode == kRingOnly) {
    kit::setcolor(s.face_color);
    toolkit::draw_rounded_box({x + 1, y + 1, x + width - 1, y + s.key_height - 1}, r - 1, false);
  }
}

}  // namespace

void fill_bevel_quad(int color, kit::Point a, kit::Point b, kit::Point c, kit::Point d) {
  const kit::Point points[4] = {a, b, c, d};
  kit::setfillstyle(kit::kSolidFill, color);
  kit::setcolor(color);
  kit::fillpoly(4, points);
}

int space_bar_width() {
  return 7 * (key_size.width + keyboard_metrics.horizontal_gap);
}
int timer_box_width() {
  const int w = key_size.width;
  return 2 * (w + keyboard_metrics.horizontal_gap) + (w >> 1);
}
int speed_box_width() {
  return 3 * keyboard_metrics.horizontal_gap + 4 * key_size.width;
}

LabelBox label_box(const KeyCap& cap, const KeyboardStyle& s) {
  const int r = keyboard_metrics.corner_radius;
  const int e = kit::ega_mode() ? 1 : 0;
  LabelBox box{};
  box.pen_x = cap.x + s.key_width - r / 2;
  box.pen_y = cap.y + r - 2 * e;
  // A glyph's grid, at the keys' scale 0: its columns left of the pen, and
  // the font's height below it.
  const hebrew::ScreenFont* font = hebrew::current_screen_font();
  box.left = box.pen_x - font->cell_width - 1;
  box.right = box.pen_x - 1;
  box.top = box.pen_y;
  box.bottom = box.pen_y + font->height;
  return box;
}

void draw_key_cap(const KeyCap& cap, int mode, const KeyboardStyle& s) {
  const int r = keyboard_metrics.corner_radius;
  const int x = cap.x, y = cap.y, w = s.key_width;
  const int e = kit::ega_mode() ? 1 : 0;
  if (mode == kWholeKey) draw_bevel(x, y + e, w, false, s);
  draw_face(x, y, w, mode, s);
  if (mode == kRingOnly) return;
  kit::setcolor(s.latin_label_color);
  kit::settextstyle(kit::kDefaultFont, 0, 0);
  const char latin[2] = {static_cast<char>(cap.character), 0};
  kit::outtextxy(x + r / 2, y + r / 2, latin);
  draw_key_label(cap, s);
}

void draw_key_label(const KeyCap& cap, const KeyboardStyle& s) {
  const LabelBox box = label_box(cap, s);
  kit::moveto(box.pen_x, box.pen_y);
  if (!keyboard_marks_shown()) {
    hebrew::draw_glyph(cap.label);
    return;
  }
  const uint8_t mark = keymap::mark_of_altgr_key(us_key_of(cap.character));
  if (mark != 0) hebrew::draw_mark_sign(mark);
}

void draw_key(uint8_t character, int mode, const KeyboardStyle& s) {
  KeyCap* cap = editable_key_of(character);
  if (!cap) return;
  draw_key_cap(*cap, mode, s);
  if (mode != kRingOnly) {
    int text_color = 0, background_color = 0;
    hebrew::get_text_colors(text_color, background_color);
    cap->label_color = static_cast<int8_t>(text_color);
    forget_label_under_mark(static_cast<int>(cap - &key_cap(0)));
  }
}

void draw_key_box(const KeyCap& cap, int width, int mode, const KeyboardStyle& style) {
  if (mode == kWholeKey) draw_bevel(cap.x, cap.y, width, true, style);
  draw_face(cap.x, cap.y, width, mode, style);
}

void draw_space_bar(int mode, const KeyboardStyle& style) {
  const KeyCap* cap = key_of(' ');
  if (cap) draw_key_box(*cap, space_bar_width(), mode, style);
}

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
// The heat map: the keyboard picture with each letter key filled by the
// share of its presses that went wrong in the last 30 days, a legend of the
// scale, and the figures of the key chosen with the arrows.
#include <string>
#include <vector>

#include "display/color_contrast.h"
#include "display/kit.h"
#include "display/text_draw.h"
#include "lessons/heat_map.h"
#include "lessons/heat_scale.h"
#include "lessons/key_caps.h"
#include "lessons/key_drawing.h"
#include "lessons/keyboard_style.h"
#include "lessons/lesson_screen.h"
#include "lessons/on_screen_keyboard.h"
#include "lessons/practice_record.h"
#include "lessons/progress_screen.h"
#include "lessons/progress_views.h"
#include "lessons/weak_keys.h"
#include "platform/wall_clock.h"
#include "toolkit/key_input.h"

namespace lessons {
namespace {

HeatLayout lay_out(int title_bottom, int keyboard_top) {
  const bool ega = kit::ega_mode();
  const int line = kit::textheight("A");
  HeatLayout l;
  l.legend_caption = title_bottom;
  l.swatch_top = l.legend_caption + line + (ega ? 3 : 6);
  l.swatch_height = ega ? 10 : 16;
  l.figures_top = l.swatch_top + l.swatch_height + line + (ega ? 8 : 20);
  l.figures_step = line + (ega ? 2 : 6);
  l.hint = keyboard_top - line - (ega ? 4 : 10);
  return l;
}

// A key's face in its shade; the shade's checkerboard covers the face
// between the key's outline on each row, leaving the labels as they are.
void draw_heat_key(uint8_t key, const HeatMap& map) {
  KeyboardStyle style = keyboard_style();
  const platform::KeyFigures& f = map.of(key);
  HeatShade shade{kNotTypedFace, kNotTypedFace, style.hebrew_label_color};
  if (f.asked > 0) shade = heat_shade(heat_step_of(f.error_rate()), style.face_color);
  shade.label = display::readable_or(shade.label, shade.color, shade.checker);
  if (f.asked == 0) style.latin_label_color = kNotTypedLatin;
  style.latin_label_color = static_cast<int16_t>(
      display::readable_or(style.latin_label_color, shade.color, shade.checker));
  style.face_color = static_cast<int16_t>(shade.color);
  hebrew::set_text_colors(shade.label, shade.color);
  draw_key(key, kFaceAndLabels, style);
  const KeyCap* cap = key_of(key);
  for (int y = cap->y + 1; y < cap->y + style.key_height; ++y) {
    int left = cap->x, right = cap->x + style.key_width;
    while (left < right && kit::getpixel(left, y) != style.outline_color) ++left;
    while (right > left && kit::getpixel(right, y) != style.outline_color) --right;
    apply_checker(left + 1, right - 1, y, shade);
  }
}

// The chosen key is ringed in white, which no step of the scale is.
void ring_key(uint8_t key, bool on, const HeatMap& map) {
  if (!on) {
    draw_heat_key(key, map);
    return;
  }
  KeyboardStyle style = keyboard_style();
  style.outline_color = style.face_color = 15;
  draw_key(key, kRingOnly, style);
}

// The key in the row above or below nearest to the chosen one.
int nearest_column(int from_row, int from_column, int to_row) {
  const KeyCap* from = key_of(static_cast<uint8_t>(kHeatRowKeys[from_row][from_column]));
  int best = 0, best_distance = 1 << 30;
  for (int j = 0; j < kHeatRowLength[to_row]; ++j) {
    const KeyCap* cap = key_of(static_cast<uint8_t>(kHeatRowKeys[to_row][j]));
    const int d = cap->x > from->x ? cap->x - from->x : from->x - cap->x;
    if (d < best_distance) {
      best = j;
      best_distance = d;
    }
  }
  return best;
}

// The key with the highest error rate is chosen first.
void choose_worst(HeatMap& map) {
  double worst = -1.0;
  for (int r = 0; r < 3; ++r) {
    for (int j = 0; j < kHeatRowLength[r]; ++j) {
      const platform::KeyFigures& f = map.of(static_cast<uint8_t>(kHeatRowKeys[r][j]));
      if (f.asked == 0 || f.error_rate() <= worst) continue;
      worst = f.error_rate();
      map.row = r;
      map.column = j;
    }
  }
}

}  // namespace

void show_heat_map() {
  HeatMap map;
  std::vector<platform::KeyFigures> figures;
  recorded_key_figures(platform::today() - (kRecentDays - 1), figures);
  for (const platform::KeyFigures& f : figures) map.by_code[f.code] = f;

  const int title_bottom = begin_progress_screen("Heat Map of Your Keys");
  int top = 0, bottom = 0;
  draw_keyboard(10, top, bottom, true);
  map.layout = lay_out(title_bottom, top);
  for (int r = 0; r < 3; ++r) {
    for (int j = 0; j < kHeatRowLength[r]; ++j)
      draw_heat_key(static_cast<uint8_t>(kHeatRowKeys[r][j]), map);
  }
  select_view_font();
  draw_heat_legend(map.layout);
  kit::setcolor(kLessonGreyColor);
  kit::outtextxy(0, map.layout.hint, "Choose a key with the arrow keys; Esc returns to the menu.");
  choose_worst(map);
  for (;;) {
    ring_key(map.chosen(), true, map);
    select_view_font();
    draw_heat_figures(map);
    const toolkit::Key key = toolkit::read_key();
    if (key.is(toolkit::kEsc) || key.is(toolkit::kEnter)) break;
    int row = map.row, column = map.column;
    if (key.is_extended(toolkit::kLeft) && column > 0) --column;
    if (key.is_extended(toolkit::kRight) && column + 1 < kHeatRowLength[row]) ++column;
    const int to_row = key.is_extended(toolkit::kUp)     ? row - 1
                       : key.is_extended(toolkit::kDown) ? row + 1
                                                         : row;
    if (to_row != row && to_row >= 0 && to_row < 3) {
      column = nearest_column(row, column, to_row);
      row = to_row;
    }
    if (row == map.row && column == map.column) continue;
    ring_key(map.chosen(), false, map);
    map.row = row;
    map.column = column;
  }
  end_progress_screen();
}

}  // namespace lessons

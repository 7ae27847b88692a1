// SPDX-License-Identifier: GPL-2.0-or-later
// The heat map: the keyboard picture with each letter key filled by the
// share of its presses that went wrong in the last 30 days, a legend of the
// scale, and the figures of the key chosen with the arrows.
#include <string>
#include <vector>

#include "display/kit.h"
#include "display/text_draw.h"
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

// The letter rows of the picture, left to right.
constexpr char kRowKeys[3][13] = {"QWERTYUIOP{}", "ASDFGHJKL:\"", "ZXCVBNM<>?"};
constexpr int kRowLength[3] = {12, 11, 10};
constexpr int kNotTypedFace = 0;
constexpr int kNotTypedLatin = 7;

struct Layout {
  int legend_caption = 0;
  int swatch_top = 0;
  int swatch_height = 0;
  int figures_top = 0;
  int figures_step = 0;
  int hint = 0;
};

struct HeatMap {
  platform::KeyFigures by_code[256] = {};
  Layout layout;
  int row = 1, column = 0;  // the key chosen

  const platform::KeyFigures& of(uint8_t key) const { return by_code[key_of(key)->label]; }
  uint8_t chosen() const { return static_cast<uint8_t>(kRowKeys[row][column]); }
};

Layout lay_out(int title_bottom, int keyboard_top) {
  const bool ega = kit::ega_mode();
  const int line = kit::textheight("A");
  Layout l;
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
  if (f.asked == 0) style.latin_label_color = kNotTypedLatin;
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

void draw_legend(const Layout& l) {
  kit::setcolor(kLessonTextColor);
  kit::outtextxy(0, l.legend_caption, "Share of presses missed in the last 30 days:");
  const int width = 56, gap = 8;
  kit::settextjustify(kit::kCenterText, kit::kTopText);
  for (int step = 0; step <= kHeatSteps; ++step) {
    // The keys not typed stand apart from the scale.
    const int left = step * (width + gap) + (step == kHeatSteps ? 3 * gap : 0);
    const int right = left + width - 1;
    const int bottom = l.swatch_top + l.swatch_height - 1;
    std::string label = "not typed";
    if (step < kHeatSteps) {
      fill_heat_box(left, l.swatch_top, right, bottom,
                    heat_shade(step, keyboard_style().face_color));
      label = std::to_string(heat_step_percent(step)) + (step + 1 < kHeatSteps ? "%" : "% +");
    } else {
      kit::setfillstyle(kit::kSolidFill, kNotTypedFace);
      kit::bar(left, l.swatch_top, right, bottom);
      kit::setcolor(keyboard_style().outline_color);
      kit::rectangle(left, l.swatch_top, right, bottom);
    }
    kit::setcolor(kLessonTextColor);
    kit::outtextxy(left + width / 2, bottom + 2, label.c_str());
  }
  kit::settextjustify(kit::kLeftText, kit::kTopText);
}

// The figures of the chosen key, in the band between the legend and the
// hint line.
void draw_figures(const HeatMap& map) {
  const Layout& l = map.layout;
  kit::setfillstyle(kit::kSolidFill, 0);
  kit::bar(0, l.figures_top, kit::getmaxx(), l.hint - 1);
  const uint8_t key = map.chosen();
  const platform::KeyFigures& f = map.of(key);
  kit::setcolor(kLessonTextColor);
  const std::string name = std::string("The key ") + static_cast<char>(key) + ", which types ";
  kit::outtextxy(0, l.figures_top, name.c_str());
  hebrew::set_text_colors(kLessonTextColor, 0);
  kit::moveto(kit::textwidth(name.c_str()) + hebrew::glyph_width(key_of(key)->label),
              l.figures_top - (kit::ega_mode() ? 4 : 2));
  hebrew::draw_glyph(key_of(key)->label);
  int y = l.figures_top + l.figures_step;
  if (f.asked == 0) {
    kit::outtextxy(0, y, "was not asked for in the last 30 days.");
    return;
  }
  const std::string asked = "was asked for " + std::to_string(f.asked) +
                            (f.asked == 1 ? " time" : " times") + " and missed " +
                            std::to_string(f.wrong) + ": " + one_decimal(100.0 * f.error_rate()) +
                            "% of the presses.";
  kit::outtextxy(0, y, asked.c_str());
  y += l.figures_step;
  const std::string mean =
      f.right() > 0 ? "Mean time to press it: " + two_decimals(f.mean_ms() / 1000.0) + " seconds."
                    : "It was never pressed right.";
  kit::outtextxy(0, y, mean.c_str());
}

// The key in the row above or below nearest to the chosen one.
int nearest_column(int from_row, int from_column, int to_row) {
  const KeyCap* from = key_of(static_cast<uint8_t>(kRowKeys[from_row][from_column]));
  int best = 0, best_distance = 1 << 30;
  for (int j = 0; j < kRowLength[to_row]; ++j) {
    const KeyCap* cap = key_of(static_cast<uint8_t>(kRowKeys[to_row][j]));
    const int d = cap->x > from->x ? cap->x - from->x : from->x - cap->x;
    if (d < best_distance) best = j, best_distance = d;
  }
  return best;
}

// The key with the highest error rate is chosen first.
void choose_worst(HeatMap& map) {
  double worst = -1.0;
  for (int r = 0; r < 3; ++r) {
    for (int j = 0; j < kRowLength[r]; ++j) {
      const platform::KeyFigures& f = map.of(static_cast<uint8_t>(kRowKeys[r][j]));
      if (f.asked > 0 && f.error_rate() > worst)
        worst = f.error_rate(), map.row = r, map.column = j;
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
    for (int j = 0; j < kRowLength[r]; ++j)
      draw_heat_key(static_cast<uint8_t>(kRowKeys[r][j]), map);
  }
  select_view_font();
  draw_legend(map.layout);
  kit::setcolor(kLessonGreyColor);
  kit::outtextxy(0, map.layout.hint, "Choose a key with the arrow keys; Esc returns to the menu.");
  choose_worst(map);
  for (;;) {
    ring_key(map.chosen(), true, map);
    select_view_font();
    draw_figures(map);
    const toolkit::Key key = toolkit::read_key();
    if (key.is(toolkit::kEsc) || key.is(toolkit::kEnter)) break;
    int row = map.row, column = map.column;
    if (key.is_extended(toolkit::kLeft) && column > 0) --column;
    if (key.is_extended(toolkit::kRight) && column + 1 < kRowLength[row]) ++column;
    if (key.is_extended(toolkit::kUp) && row > 0)
      column = nearest_column(row, column, row - 1), --row;
    if (key.is_extended(toolkit::kDown) && row < 2)
      column = nearest_column(row, column, row + 1), ++row;
    if (row == map.row && column == map.column) continue;
    ring_key(map.chosen(), false, map);
    map.row = row;
    map.column = column;
  }
  end_progress_screen();
}

}  // namespace lessons

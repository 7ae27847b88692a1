// SPDX-License-Identifier: GPL-2.0-or-later
// The heat map: the keyboard picture with each letter key filled by the
// share of its presses that went wrong in the last 30 days, a legend of the
// scale, and the figures of the key chosen with the arrows. Its second
// face, shown while AltGr is held or after Tab, fills each key by the share
// of its mark (the one AltGr types with it) that was missed.
#include <string>
#include <vector>

#include "display/kit.h"
#include "display/text_draw.h"
#include "lessons/drawing_state_kept.h"
#include "lessons/heat_map.h"
#include "lessons/heat_scale.h"
#include "lessons/key_caps.h"
#include "lessons/key_drawing.h"
#include "lessons/keyboard_marks.h"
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

constexpr uint8_t kTab = 9;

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
  if (f.asked == 0) style.latin_label_color = kNotTypedLatin;
  style.face_color = static_cast<int16_t>(shade.color);
  hebrew::set_text_colors(shade.label, shade.color);
  const KeyCap cap = heat_key_cap(key);
  draw_key_cap(cap, kFaceAndLabels, style);
  for (int y = cap.y + 1; y < cap.y + style.key_height; ++y) {
    int left = cap.x, right = cap.x + style.key_width;
    while (left < right && kit::getpixel(left, y) != style.outline_color) ++left;
    while (right > left && kit::getpixel(right, y) != style.outline_color) --right;
    apply_checker(left + 1, right - 1, y, shade);
  }
}

void draw_heat_keys(const HeatMap& map) {
  for (int r = 0; r < 3; ++r) {
    for (int j = 0; j < map.row_length(r); ++j) {
      draw_heat_key(static_cast<uint8_t>(map.row_keys(r)[j]), map);
    }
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
  draw_key_cap(heat_key_cap(key), kRingOnly, style);
}

// The key in the row above or below nearest to the chosen one.
int nearest_column(const HeatMap& map, int from_row, int from_column, int to_row) {
  const KeyCap from = heat_key_cap(static_cast<uint8_t>(map.row_keys(from_row)[from_column]));
  int best = 0, best_distance = 1 << 30;
  for (int j = 0; j < map.row_length(to_row); ++j) {
    const KeyCap cap = heat_key_cap(static_cast<uint8_t>(map.row_keys(to_row)[j]));
    const int d = cap.x > from.x ? cap.x - from.x : from.x - cap.x;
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
    for (int j = 0; j < map.row_length(r); ++j) {
      const platform::KeyFigures& f = map.of(static_cast<uint8_t>(map.row_keys(r)[j]));
      if (f.asked == 0 || f.error_rate() <= worst) continue;
      worst = f.error_rate();
      map.row = r;
      map.column = j;
    }
  }
}

void draw_texts(const HeatMap& map) {
  select_view_font();
  draw_heat_legend(map.layout, map.marks);
  draw_heat_figures(map);
}

// Shows one face or the other: the marks, with the backslash key before Z,
// or the letters.
class HeatFaces final : public toolkit::AltGrWatch {
 public:
  explicit HeatFaces(HeatMap& map) : map_(map) {}
  ~HeatFaces() override { show_marks_on_keys(false); }

  // Tab: the marks stay shown, or go, whether or not AltGr is held.
  void toggle() {
    marks_kept_ = !marks_kept_;
    show(shown_held());
  }

 protected:
  void show_altgr(bool held) override {
    const DrawingStateKept kept;
    show(held);
  }

 private:
  void show(bool held) {
    const bool marks = held || marks_kept_;
    if (marks == map_.marks) return;
    ring_key(map_.chosen(), false, map_);
    // The bottom row gains or loses the backslash key at its start.
    if (map_.row == 2)
      map_.column = marks ? map_.column + 1 : (map_.column > 0 ? map_.column - 1 : 0);
    map_.marks = marks;
    show_marks_on_keys(marks);
    if (marks) {
      under_backslash_key_ = keep_under_backslash_key();
      const KeyboardStyle style = keyboard_style();
      hebrew::set_text_colors(style.hebrew_label_color, style.face_color);
      draw_key_cap(backslash_key_place(), kWholeKey, style);
    } else {
      put_back_under_backslash_key(under_backslash_key_);
      under_backslash_key_.clear();
    }
    draw_heat_keys(map_);
    ring_key(map_.chosen(), true, map_);
    draw_texts(map_);
  }

  HeatMap& map_;
  bool marks_kept_ = false;
  std::vector<uint8_t> under_backslash_key_;
};

}  // namespace

KeyCap heat_key_cap(uint8_t key) {
  if (key == '\\') return backslash_key_place();
  return *key_of(key);
}

void show_heat_map() {
  HeatMap map;
  std::vector<platform::KeyFigures> figures;
  recorded_key_figures(platform::today() - (kRecentDays - 1), figures);
  for (const platform::KeyFigures& f : figures) map.by_code[f.code] = f;

  const int title_bottom = begin_progress_screen("Heat Map of Your Keys");
  int top = 0, bottom = 0;
  draw_keyboard(10, top, bottom, true);
  map.layout = lay_out(title_bottom, top);
  draw_heat_keys(map);
  select_view_font();
  kit::setcolor(kLessonGreyColor);
  kit::outtextxy(0, map.layout.hint,
                 "Arrows choose a key; Tab, or AltGr held, shows the marks; Esc returns.");
  choose_worst(map);
  ring_key(map.chosen(), true, map);
  draw_texts(map);
  HeatFaces faces(map);
  for (;;) {
    const toolkit::Key key = toolkit::read_key();
    if (key.is(toolkit::kEsc) || key.is(toolkit::kEnter)) break;
    if (key.is(kTab)) {
      faces.toggle();
      continue;
    }
    int row = map.row, column = map.column;
    if (key.is_extended(toolkit::kLeft) && column > 0) --column;
    if (key.is_extended(toolkit::kRight) && column + 1 < map.row_length(row)) ++column;
    const int to_row = key.is_extended(toolkit::kUp)     ? row - 1
                       : key.is_extended(toolkit::kDown) ? row + 1
                                                         : row;
    if (to_row != row && to_row >= 0 && to_row < 3) {
      column = nearest_column(map, row, column, to_row);
      row = to_row;
    }
    if (row == map.row && column == map.column) continue;
    ring_key(map.chosen(), false, map);
    map.row = row;
    map.column = column;
    ring_key(map.chosen(), true, map);
    select_view_font();
    draw_heat_figures(map);
  }
  end_progress_screen();
}

}  // namespace lessons

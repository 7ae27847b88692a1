// SPDX-License-Identifier: GPL-2.0-or-later
// The heat map: the keyboard picture with each letter key filled by the
// share of its presses that went wrong in the last 30 days, a legend of the
// scale, and the figures of the key chosen with the arrows. Its second
// face, shown while AltGr is held or after Tab, fills each key by the share
// of its mark (the one AltGr types with it) that was missed.
#include <algorithm>
#include <string>
#include <vector>

#include "display/kit.h"
#include "display/text_draw.h"
#include "lessons/drawing_state_kept.h"
#include "lessons/keyboard/key_caps.h"
#include "lessons/keyboard/key_drawing.h"
#include "lessons/keyboard/keyboard_marks.h"
#include "lessons/keyboard/keyboard_style.h"
#include "lessons/keyboard/on_screen_keyboard.h"
#include "lessons/keyboard/shaded_key.h"
#include "lessons/lesson_screen.h"
#include "lessons/practice_record.h"
#include "lessons/progress/heat_map.h"
#include "lessons/progress/heat_scale.h"
#include "lessons/progress/progress_screen.h"
#include "lessons/progress/progress_views.h"
#include "lessons/progress/weak_keys.h"
#include "platform/wall_clock.h"
#include "toolkit/key_input.h"

namespace lessons {
namespace {

constexpr uint8_t kTab = 9;

void draw_heat_key(uint8_t key, const HeatMap& map) {
  const platform::KeyFigures& f = map.of(key);
  HeatShade shade{kNotTypedFace, kNotTypedFace, keyboard_style().hebrew_label_color};
  if (f.asked > 0) shade = heat_shade(heat_step_of(f.error_rate()), keyboard_style().face_color);
  draw_shaded_key(key, shade, f.asked == 0);
}

void draw_heat_keys(const HeatMap& map) {
  for (int r = 0; r < 3; ++r) {
    for (int j = 0; j < shaded_row_length(r, map.marks()); ++j) {
      draw_heat_key(static_cast<uint8_t>(shaded_row_keys(r, map.marks())[j]), map);
    }
  }
}

// The key with the highest error rate is chosen first.
void choose_worst(HeatMap& map) {
  double worst = -1.0;
  for (int r = 0; r < 3; ++r) {
    for (int j = 0; j < kShadedRowLength[r]; ++j) {
      const platform::KeyFigures& f = map.of(static_cast<uint8_t>(kShadedRowKeys[r][j]));
      if (f.asked == 0 || f.error_rate() <= worst) continue;
      worst = f.error_rate();
      map.choice = {r, j};
    }
  }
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
    if (marks == map_.marks()) return;
    draw_heat_key(map_.chosen(), map_);
    // The bottom row gains or loses the backslash key at its start.
    KeyChoice& choice = map_.choice;
    if (choice.row == 2) choice.column = marks ? choice.column + 1 : std::max(choice.column - 1, 0);
    choice.backslash = marks;
    show_marks_on_keys(marks);
    if (marks) {
      under_backslash_key_ = keep_under_backslash_key();
      draw_backslash_key_place();
    } else {
      put_back_under_backslash_key(under_backslash_key_);
      under_backslash_key_.clear();
    }
    draw_heat_keys(map_);
    ring_chosen_key(map_.chosen());
    select_view_font();
    draw_heat_legend(map_.layout, marks);
    draw_heat_figures(map_);
  }

  HeatMap& map_;
  bool marks_kept_ = false;
  std::vector<uint8_t> under_backslash_key_;
};

}  // namespace

void show_heat_map() {
  HeatMap map;
  std::vector<platform::KeyFigures> figures;
  recorded_key_figures(platform::today() - (kRecentDays - 1), figures);
  for (const platform::KeyFigures& f : figures) map.by_code[f.code] = f;

  const int title_bottom = begin_progress_screen("Heat Map of Your Keys");
  int top = 0, bottom = 0;
  draw_keyboard(10, top, bottom, true);
  map.layout = heat_layout(title_bottom, top);
  draw_heat_keys(map);
  select_view_font();
  draw_heat_legend(map.layout);
  kit::setcolor(kLessonGreyColor);
  kit::outtextxy(0, map.layout.hint,
                 "Arrows choose a key; Tab, or AltGr held, shows the marks; Esc returns.");
  choose_worst(map);
  HeatFaces faces(map);
  for (;;) {
    ring_chosen_key(map.chosen());
    select_view_font();
    draw_heat_figures(map);
    const toolkit::Key key = toolkit::read_key();
    if (key.is(toolkit::kEsc) || key.is(toolkit::kEnter)) break;
    if (key.is(kTab)) {
      faces.toggle();
      continue;
    }
    const uint8_t was = map.chosen();
    if (map.choice.move(key)) draw_heat_key(was, map);
  }
  end_progress_screen();
}

}  // namespace lessons

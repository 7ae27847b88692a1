// SPDX-License-Identifier: GPL-2.0-or-later
// The heat map: the keyboard picture with each letter key filled by the
// share of its presses that went wrong in the last 30 days, a legend of the
// scale, and the figures of the key chosen with the arrows.
#include <string>
#include <vector>

#include "display/kit.h"
#include "display/text_draw.h"
#include "lessons/keyboard/key_caps.h"
#include "lessons/keyboard/key_drawing.h"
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

void draw_heat_key(uint8_t key, const HeatMap& map) {
  const platform::KeyFigures& f = map.of(key);
  HeatShade shade{kNotTypedFace, kNotTypedFace, keyboard_style().hebrew_label_color};
  if (f.asked > 0) shade = heat_shade(heat_step_of(f.error_rate()), keyboard_style().face_color);
  draw_shaded_key(key, shade, f.asked == 0);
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
  for (int r = 0; r < 3; ++r) {
    for (int j = 0; j < kShadedRowLength[r]; ++j)
      draw_heat_key(static_cast<uint8_t>(kShadedRowKeys[r][j]), map);
  }
  select_view_font();
  draw_heat_legend(map.layout);
  kit::setcolor(kLessonGreyColor);
  kit::outtextxy(0, map.layout.hint, "Choose a key with the arrow keys; Esc returns to the menu.");
  choose_worst(map);
  for (;;) {
    ring_chosen_key(map.chosen());
    select_view_font();
    draw_heat_figures(map);
    const toolkit::Key key = toolkit::read_key();
    if (key.is(toolkit::kEsc) || key.is(toolkit::kEnter)) break;
    const uint8_t was = map.chosen();
    if (map.choice.move(key)) draw_heat_key(was, map);
  }
  end_progress_screen();
}

}  // namespace lessons

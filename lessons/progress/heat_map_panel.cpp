// SPDX-License-Identifier: GPL-2.0-or-later
#include <string>

#include "display/kit.h"
#include "display/kit_state_saver.h"
#include "display/mark_keys.h"
#include "display/mark_sign.h"
#include "display/text_draw.h"
#include "lessons/keyboard/keyboard_style.h"
#include "lessons/lesson_screen.h"
#include "lessons/progress/heat_map.h"
#include "lessons/progress/heat_scale.h"
#include "lessons/progress/progress_screen.h"

namespace lessons {

HeatLayout heat_layout(int title_bottom, int keyboard_top) {
  const bool ega = kit::ega_mode();
  // A picture drawn key by key leaves the text style of its labels.
  select_view_font();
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

void draw_heat_legend(const HeatLayout& l, bool marks) {
  constexpr const char* kLetters = "Share of presses missed in the last 30 days:";
  constexpr const char* kMarks = "Share of the marks missed in the last 30 days:";
  // The other face's caption goes by drawing it in black: a box would cut
  // into the title above it.
  kit::setcolor(0);
  kit::outtextxy(0, l.legend_caption, marks ? kLetters : kMarks);
  kit::setcolor(kLessonTextColor);
  kit::outtextxy(0, l.legend_caption, marks ? kMarks : kLetters);
  const int width = 56, gap = 8;
  const kit::StateSaver keep;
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
}

void draw_heat_figures(const HeatMap& map) {
  const HeatLayout& l = map.layout;
  // A mark's sign stands higher than a letter, so that the mark under its
  // circle stays above the next line; the band is cleared from there.
  const int sign_top = l.figures_top - (kit::ega_mode() ? 8 : 6);
  kit::setfillstyle(kit::kSolidFill, 0);
  kit::bar(0, sign_top, kit::getmaxx(), l.hint - 1);
  const uint8_t key = map.chosen();
  const platform::KeyFigures& f = map.of(key);
  kit::setcolor(kLessonTextColor);
  hebrew::set_text_colors(kLessonTextColor, 0);
  const uint8_t mark = HeatMap::mark_of(key);
  if (map.marks() && mark == 0) {
    const std::string none =
        std::string("AltGr with the key ") + static_cast<char>(key) + " types no mark.";
    kit::outtextxy(0, l.figures_top, none.c_str());
    return;
  }
  if (map.marks()) {
    const std::string name = std::string("AltGr with the key ") + static_cast<char>(key) +
                             ", which types " + keymap::mark_name(mark) + " ";
    kit::outtextxy(0, l.figures_top, name.c_str());
    kit::moveto(kit::textwidth(name.c_str()) + hebrew::mark_sign_width(), sign_top);
    hebrew::draw_mark_sign(mark);
  } else {
    const std::string name = std::string("The key ") + static_cast<char>(key) + ", which types ";
    kit::outtextxy(0, l.figures_top, name.c_str());
    kit::moveto(kit::textwidth(name.c_str()) + hebrew::glyph_width(key_of(key)->label),
                l.figures_top - (kit::ega_mode() ? 4 : 2));
    hebrew::draw_glyph(key_of(key)->label);
  }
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

}  // namespace lessons

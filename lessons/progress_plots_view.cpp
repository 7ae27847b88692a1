// SPDX-License-Identifier: GPL-2.0-or-later
// Speed and accuracy per day over the last 60 days of practice, as two
// plots one above the other.
#include <algorithm>
#include <string>
#include <vector>

#include "display/kit.h"
#include "display/kit_state_saver.h"
#include "lessons/day_plot.h"
#include "lessons/lesson_screen.h"
#include "lessons/practice_record.h"
#include "lessons/progress_screen.h"
#include "lessons/progress_views.h"
#include "platform/wall_clock.h"
#include "toolkit/color_set.h"
#include "toolkit/key_input.h"

namespace lessons {
namespace {

// Reads the figures per day from the practice record, turns them into two series and draws these
// in two bands that share one axis of days. show_progress_plots() sets the left and right edges
// and the range of days once; draw_band() gets a copy of that plot and fills in the height and
// value axis of its own band. The screen stays until a key is read and is then cleared for the
// caller.
constexpr int kPlottedDays = 60;
// Five characters make a word, as typing speeds are counted.
constexpr double kCharactersPerWord = 5.0;

// The two lists may differ in length, as a day can have an accuracy without a speed. Both keep the
// order of the days.
struct Series {
  std::vector<DayValue> speed;     // words per minute
  std::vector<DayValue> accuracy;  // per cent of keys typed right
};

Series series_of(const std::vector<platform::DayFigures>& days) {
  Series s;
  for (const platform::DayFigures& d : days) {
    // A day without characters would divide by zero in the accuracy below.
    if (d.characters <= 0) continue;
    if (d.duration_ms > 0) {
      const double minutes = d.duration_ms / 60000.0;
      // 1500 characters in 600000 ms are 300 words in 10 minutes, so 30 words per minute; with 15
      // errors the accuracy is 99.
      s.speed.push_back({d.day, d.characters / kCharactersPerWord / minutes});
    }
    s.accuracy.push_back({d.day, 100.0 * (d.characters - d.errors) / d.characters});
  }
  return s;
}

// One plot in the band from top to bottom: its caption with the latest
// value, the axes and the values.
void draw_band(int top, int bottom, const char* caption, const std::vector<DayValue>& values,
               bool from_zero, double ceiling, int color, DayPlot plot) {
  const int line = kit::textheight("A");
  kit::setcolor(kLessonTextColor);
  std::string text = caption;
  if (!values.empty()) text += " (latest " + one_decimal(values.back().value) + ")";
  kit::outtextxy(0, top, text.c_str());
  plot.top = top + line + (kit::ega_mode() ? 4 : 10);
  // Leaves room under the axis inside the band, less on the lower EGA screen.
  plot.bottom = bottom - 8 - (kit::ega_mode() ? 10 : 14);
  // With no values the axis still needs a range that isn't empty, so it runs from 0 to 1.
  double lowest = 0.0, highest = 1.0;
  if (!values.empty()) {
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end(),
                                              [](auto& a, auto& b) { return a.value < b.value; });
    lowest = lo->value;
    highest = hi->value;
  }
  round_value_axis(lowest, highest, from_zero, ceiling, plot);
  draw_plot_axes(plot);
  draw_day_values(plot, values, color);
}

}  // namespace

void show_progress_plots() {
  std::vector<platform::DayFigures> days;
  recorded_practice_days(kPlottedDays, days);
  const Series s = series_of(days);

  const int top = begin_progress_screen("Your Speed and Accuracy");
  const int maxy = kit::getmaxy(), line = kit::textheight("A");
  const int footer = maxy - line - 2;
  DayPlot plot;
  plot.left = 48;
  plot.right = kit::getmaxx() - 24;
  plot.last_day = platform::today();
  if (!days.empty()) plot.last_day = std::max(plot.last_day, days.back().day);
  plot.first_day = days.empty() ? plot.last_day : days.front().day;
  const int middle = top + (footer - top) / 2;
  const toolkit::ColorSet& colors = toolkit::color_set();
  draw_band(top, middle, "Words per minute", s.speed, true, 1e9, colors.highlight, plot);
  draw_band(middle, footer, "Accuracy, per cent of the keys typed right", s.accuracy, false, 100.0,
            colors.frame, plot);
  kit::setcolor(kLessonGreyColor);
  if (days.empty()) {
    const kit::StateSaver keep;
    kit::setcolor(kLessonTextColor);
    kit::settextjustify(kit::kCenterText, kit::kTopText);
    kit::outtextxy(kit::getmaxx() / 2, top + (middle - top) / 2,
                   "No practice has been recorded yet.");
  }
  kit::outtextxy(0, footer, "Press any key to return to the menu.");
  toolkit::read_key();
  end_progress_screen();
}

}  // namespace lessons

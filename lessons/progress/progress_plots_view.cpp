// SPDX-License-Identifier: GPL-2.0-or-later
// Speed and accuracy per day over the last 60 days of practice, as two
// plots one above the other, each with the drills and the passages apart.
#include <algorithm>
#include <string>
#include <vector>

#include "display/kit.h"
#include "display/kit_state_saver.h"
#include "lessons/lesson_screen.h"
#include "lessons/practice_record.h"
#include "lessons/progress/day_plot.h"
#include "lessons/progress/progress_screen.h"
#include "lessons/progress/progress_views.h"
#include "platform/wall_clock.h"
#include "toolkit/color_set.h"
#include "toolkit/key_input.h"

namespace lessons {
namespace {

constexpr int kPlottedDays = 60;

// One kind of activity in the plots, drawn in its own colour.
struct Series {
  const char* name = "";
  int color = 0;
  std::vector<DayValue> speed;     // words per minute
  std::vector<DayValue> accuracy;  // per cent of the keys asked typed right
};

// The days' figures of the kind's activities added up per day.
Series series_of(const std::vector<platform::DayFigures>& days, ActivityKind kind) {
  Series s;
  std::vector<platform::DayFigures> sums;
  for (const platform::DayFigures& d : days) {
    if (activity_kind(d.activity) != kind) continue;
    if (sums.empty() || sums.back().day != d.day) sums.push_back({.day = d.day});
    platform::DayFigures& sum = sums.back();
    sum.characters += d.characters;
    sum.errors += d.errors;
    sum.right_keys += d.right_keys;
    sum.typing_ms += d.typing_ms;
  }
  for (const platform::DayFigures& d : sums) {
    if (d.characters <= 0) continue;
    if (d.typing_ms > 0) s.speed.push_back({d.day, d.words_per_minute()});
    s.accuracy.push_back({d.day, 100.0 * (d.characters - d.errors) / d.characters});
  }
  return s;
}

// The latest value of each kind at the right end of a caption line, each
// name in its kind's colour: "drills 33.4  passages 41.0".
void draw_latest(int y, const Series* const (&kinds)[2], bool speed) {
  struct Piece {
    std::string text;
    int color;
  };
  std::vector<Piece> pieces;
  int width = 0;
  for (const Series* k : kinds) {
    const std::vector<DayValue>& values = speed ? k->speed : k->accuracy;
    if (values.empty()) continue;
    if (!pieces.empty()) pieces.push_back({"  ", kLessonTextColor});
    pieces.push_back({k->name, k->color});
    pieces.push_back({std::string(" ").append(one_decimal(values.back().value)), kLessonTextColor});
  }
  for (const Piece& p : pieces) width += kit::textwidth(p.text.c_str());
  int x = kit::getmaxx() - width;
  for (const Piece& p : pieces) {
    kit::setcolor(p.color);
    kit::outtextxy(x, y, p.text.c_str());
    x += kit::textwidth(p.text.c_str());
  }
}

// One plot in the band from top to bottom: its caption with the latest
// values, the axes and each kind's values.
void draw_band(int top, int bottom, const char* caption, const Series* const (&kinds)[2],
               bool speed, DayPlot plot) {
  const int line = kit::textheight("A");
  kit::setcolor(kLessonTextColor);
  kit::outtextxy(0, top, caption);
  draw_latest(top, kinds, speed);
  plot.top = top + line + (kit::ega_mode() ? 4 : 10);
  plot.bottom = bottom - 8 - (kit::ega_mode() ? 10 : 14);
  bool any = false;
  double lowest = 0.0, highest = 1.0;
  for (const Series* k : kinds) {
    for (const DayValue& v : speed ? k->speed : k->accuracy) {
      lowest = any ? std::min(lowest, v.value) : v.value;
      highest = any ? std::max(highest, v.value) : v.value;
      any = true;
    }
  }
  round_value_axis(lowest, highest, speed, speed ? 1e9 : 100.0, plot);
  draw_plot_axes(plot);
  for (const Series* k : kinds) draw_day_values(plot, speed ? k->speed : k->accuracy, k->color);
}

}  // namespace

void show_progress_plots() {
  std::vector<platform::DayFigures> days;
  recorded_practice_days(kPlottedDays, days);
  const toolkit::ColorSet& colors = toolkit::color_set();
  Series drills = series_of(days, ActivityKind::kDrills);
  drills.name = "drills";
  drills.color = colors.highlight;
  Series passages = series_of(days, ActivityKind::kPassages);
  passages.name = "passages";
  passages.color = colors.frame;
  const Series* const kinds[2] = {&drills, &passages};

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
  draw_band(top, middle, "Words per minute", kinds, true, plot);
  draw_band(middle, footer, "Accuracy, per cent of the keys typed right", kinds, false, plot);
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

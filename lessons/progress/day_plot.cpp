// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/progress/day_plot.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "display/kit.h"
#include "display/kit_state_saver.h"
#include "platform/wall_clock.h"

namespace lessons {
namespace {

constexpr int kAxisColor = 7;
constexpr int kGridColor = 8;
constexpr int kDayInset = 6;
constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Days between dated ticks, the fewest that leave room for every label.
constexpr int kDayIntervals[] = {1, 2, 7, 14, 28, 56, 91, 182, 364};

std::string axis_number(double value) {
  return std::to_string(std::lround(value));
}

void draw_value_ticks(const DayPlot& p) {
  kit::settextjustify(kit::kRightText, kit::kCenterText);
  for (double v = p.low; v <= p.high + p.step / 2; v += p.step) {
    const int y = value_y(p, v);
    kit::setcolor(kGridColor);
    if (y < p.bottom) {
      for (int x = p.left + 2; x < p.right; x += 4) kit::putpixel(x, y, kGridColor);
    }
    kit::setcolor(kAxisColor);
    kit::line(p.left - 3, y, p.left, y);
    kit::outtextxy(p.left - 6, y, axis_number(v).c_str());
  }
}

// Dated ticks counted back from the last day, so that it always has one.
// The days are stored values: their differences are taken in 64 bits, and
// the ticks are never more than the axis has room for.
void draw_day_ticks(const DayPlot& p) {
  const int64_t span = std::max<int64_t>(1, int64_t{p.last_day} - p.first_day);
  const int label_room = kit::textwidth("30 Mar ") + 4;
  const int64_t width = std::max(1, p.right - p.left);
  int64_t interval = kDayIntervals[std::size(kDayIntervals) - 1];
  for (const int days : kDayIntervals) {
    if (width * days / span >= label_room) {
      interval = days;
      break;
    }
  }
  // Years of days apart: as many days a tick as the room for its label.
  interval = std::max(interval, (span * label_room + width - 1) / width);
  kit::settextjustify(kit::kCenterText, kit::kTopText);
  kit::setcolor(kAxisColor);
  for (int64_t day = p.last_day; day >= p.first_day; day -= interval) {
    const int x = day_x(p, static_cast<int32_t>(day));
    kit::line(x, p.bottom, x, p.bottom + 3);
    char text[8];
    kit::outtextxy(x, p.bottom + 6, short_date(static_cast<int32_t>(day), text));
  }
}

}  // namespace

void round_value_axis(double lowest, double highest, bool from_zero, double ceiling,
                      DayPlot& plot) {
  if (from_zero) lowest = 0.0;
  if (!(highest > lowest)) highest = lowest + 1.0;
  double step = 1.0;
  // Whole steps: speeds and shares are written in whole numbers on the axis.
  for (double power = 1; power <= 1e6; power *= 10) {
    for (const double m : {1.0, 2.0, 5.0}) {
      step = m * power;
      const double low = std::floor(lowest / step) * step;
      const double high = std::ceil(highest / step) * step;
      if ((high - low) / step <= 6) {
        plot.low = low;
        plot.high = high;
        plot.step = step;
        // A ceiling (100 per cent) is never passed; the axis then reaches
        // down a step instead.
        if (plot.high > ceiling) {
          plot.high = ceiling;
          plot.low = std::min(plot.low, plot.high - step);
        }
        return;
      }
    }
  }
}

// The first and last days stand a little inside the axes, clear of them.
int day_x(const DayPlot& p, int32_t day) {
  if (p.last_day <= p.first_day) return (p.left + p.right) / 2;
  const int left = p.left + kDayInset, right = p.right - kDayInset;
  const double at = static_cast<double>(int64_t{day} - p.first_day) /
                    static_cast<double>(int64_t{p.last_day} - p.first_day);
  return left + static_cast<int>(std::lround(at * (right - left)));
}

int value_y(const DayPlot& p, double value) {
  const double at = (std::clamp(value, p.low, p.high) - p.low) / (p.high - p.low);
  return p.bottom - static_cast<int>(std::lround(at * (p.bottom - p.top)));
}

void draw_plot_axes(const DayPlot& p) {
  const kit::StateSaver keep;
  kit::settextstyle(kit::kDefaultFont, 0, 0);
  draw_value_ticks(p);
  draw_day_ticks(p);
  kit::setcolor(kAxisColor);
  kit::line(p.left, p.top, p.left, p.bottom);
  kit::line(p.left, p.bottom, p.right, p.bottom);
}

void draw_day_values(const DayPlot& p, const std::vector<DayValue>& values, int color) {
  kit::setcolor(color);
  kit::setfillstyle(kit::kSolidFill, color);
  for (size_t i = 0; i < values.size(); ++i) {
    const int x = day_x(p, values[i].day), y = value_y(p, values[i].value);
    if (i > 0 && int64_t{values[i - 1].day} + 1 == values[i].day) {
      kit::line(day_x(p, values[i - 1].day), value_y(p, values[i - 1].value), x, y);
    }
    kit::bar(x - 1, y - 1, x + 1, y + 1);
  }
}

const char* short_date(int32_t day, char (&text)[8]) {
  const platform::CalendarDate date = platform::calendar_date(day);
  const std::string s = std::to_string(date.day) + " " + kMonths[(date.month - 1) % 12];
  const size_t n = std::min(s.size(), sizeof text - 1);
  s.copy(text, n);
  text[n] = '\0';
  return text;
}

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
// A plot of one value per calendar day: a value axis with round ticks on
// the left, the days along the bottom with dates, and the values joined
// from day to day, a day without a value left as a gap in the line.
#pragma once

#include <cstdint>
#include <vector>

namespace lessons {

struct DayPlot {
  int left = 0, top = 0, right = 0, bottom = 0;  // the area inside the axes
  int32_t first_day = 0, last_day = 0;
  double low = 0.0, high = 1.0, step = 1.0;  // the value axis and its ticks
};

struct DayValue {
  int32_t day = 0;
  double value = 0.0;
};

// A value axis over lowest to highest in round whole steps (1, 2 or 5 times a
// power of ten), at most 6 of them; from zero when from_zero is set, and
// never above ceiling.
void round_value_axis(double lowest, double highest, bool from_zero, double ceiling, DayPlot& plot);
int day_x(const DayPlot& plot, int32_t day);
int value_y(const DayPlot& plot, double value);

// The axes with their ticks, grid lines and labels, in the default font.
void draw_plot_axes(const DayPlot& plot);
// The values as dots joined on consecutive days.
void draw_day_values(const DayPlot& plot, const std::vector<DayValue>& values, int color);

// "3 Mar": a day as the axis labels write it.
const char* short_date(int32_t day, char (&text)[8]);

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
// The value axis of the progress plots: round steps over the values, from
// zero for the speed, and never past 100 per cent for the accuracy.
#include <gtest/gtest.h>

#include "lessons/progress/day_plot.h"

namespace {

TEST(DayPlot, TheValueAxisTakesRoundStepsAndKeepsItsCeiling) {
  struct AxisCase {
    const char* what;
    double lowest, highest;
    bool from_zero;
    double ceiling;
    double low, high, step;
  };
  const AxisCase cases[] = {
      {"speed from zero", 18.2, 33.4, true, 1e9, 0, 40, 10},
      {"a slow start", 3.1, 7.9, true, 1e9, 0, 8, 2},
      {"accuracy in round steps", 88.0, 97.6, false, 100, 88, 98, 2},
      {"accuracy near the top", 96.0, 99.8, false, 100, 96, 100, 1},
      {"every key right: a step below 100", 100, 100, false, 100, 99, 100, 1},
      {"one day of speed", 25, 25, true, 1e9, 0, 25, 5},
  };
  for (const AxisCase& c : cases) {
    lessons::DayPlot plot;
    lessons::round_value_axis(c.lowest, c.highest, c.from_zero, c.ceiling, plot);
    EXPECT_DOUBLE_EQ(plot.low, c.low) << c.what;
    EXPECT_DOUBLE_EQ(plot.high, c.high) << c.what;
    EXPECT_DOUBLE_EQ(plot.step, c.step) << c.what;
  }
}

}  // namespace

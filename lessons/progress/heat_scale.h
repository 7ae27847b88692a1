// SPDX-License-Identifier: GPL-2.0-or-later
// The colour scale of the heat map: seven steps from the colour set's fill
// colour through yellow to red, the steps between two colours drawn as a
// checkerboard of both, as a 16-colour screen shows a shade between them.
#pragma once

namespace lessons {

constexpr int kHeatSteps = 7;

struct HeatShade {
  int color = 0;
  int checker = 0;  // the second colour of the checkerboard; the same for a plain shade
  int label = 0;    // the colour Hebrew labels read well in on the shade
};

// The shade of a step over the colour set's fill colour. With a red fill the
// scale runs to magenta instead, so that its two ends differ.
HeatShade heat_shade(int step, int fill_color);
// The step of an error rate (0 to 1).
int heat_step_of(double error_rate);
// The lowest error rate of a step, in whole per cent: 0, 2, 5, 10, 15, 20, 30.
int heat_step_percent(int step);

// Turns the pixels of the shade's colour on one pixel row, from left to
// right, into its checkerboard (every other pixel, alternating by row).
void apply_checker(int left, int right, int y, const HeatShade& shade);
// A filled rectangle in a shade.
void fill_heat_box(int left, int top, int right, int bottom, const HeatShade& shade);

}  // namespace lessons

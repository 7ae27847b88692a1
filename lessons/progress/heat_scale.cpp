// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/progress/heat_scale.h"

#include "display/color_contrast.h"
#include "display/kit.h"

namespace lessons {
namespace {

constexpr int kBlack = 0, kRed = 4, kMagenta = 5, kLightRed = 12, kLightMagenta = 13, kYellow = 14,
              kWhite = 15;
constexpr int kStepPercent[kHeatSteps] = {0, 2, 5, 10, 15, 20, 30};

}  // namespace

namespace {

HeatShade designed_shade(int step, int fill_color) {
  const bool red_fill = fill_color == kRed || fill_color == kLightRed;
  const int warm = red_fill ? kLightMagenta : kLightRed;
  const int hot = red_fill ? kMagenta : kRed;
  switch (step) {
    case 0:
      return {fill_color, fill_color, fill_color == kYellow ? kBlack : kYellow};
    case 1:
      return {fill_color, kYellow, kBlack};
    case 2:
      return {kYellow, kYellow, kBlack};
    case 3:
      return {kYellow, warm, kBlack};
    case 4:
      return {warm, warm, kBlack};
    case 5:
      return {warm, hot, kBlack};
    default:
      return {hot, hot, kWhite};
  }
}

}  // namespace

HeatShade heat_shade(int step, int fill_color) {
  // A label colour that does not read on the shade (yellow on the green
  // set's green, say) gives way to black or white.
  HeatShade shade = designed_shade(step, fill_color);
  shade.label = display::readable_or(shade.label, shade.color, shade.checker);
  return shade;
}

int heat_step_of(double error_rate) {
  const double percent = error_rate * 100.0;
  int step = 0;
  while (step + 1 < kHeatSteps && percent >= kStepPercent[step + 1]) ++step;
  return step;
}

int heat_step_percent(int step) {
  return step >= 0 && step < kHeatSteps ? kStepPercent[step] : 0;
}

void apply_checker(int left, int right, int y, const HeatShade& shade) {
  if (shade.checker == shade.color) return;
  for (int x = left + ((left + y) & 1); x <= right; x += 2) {
    if (kit::getpixel(x, y) == shade.color) kit::putpixel(x, y, shade.checker);
  }
}

void fill_heat_box(int left, int top, int right, int bottom, const HeatShade& shade) {
  kit::setfillstyle(kit::kSolidFill, shade.color);
  kit::bar(left, top, right, bottom);
  for (int y = top; y <= bottom; ++y) apply_checker(left, right, y, shade);
}

}  // namespace lessons

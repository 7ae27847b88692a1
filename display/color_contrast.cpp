// SPDX-License-Identifier: GPL-2.0-or-later
#include "display/color_contrast.h"

#include <algorithm>
#include <cmath>

#include "platform/png_writer.h"

namespace display {
namespace {

double linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double relative_luminance(int color) {
  const uint8_t* rgb = platform::kEgaPalette[color & 15];
  return 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]);
}

double contrast_ratio(int a, int b) {
  const double la = relative_luminance(a), lb = relative_luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double contrast_on_checker(int text, int a, int b) {
  const double lt = relative_luminance(text);
  const double lb = (relative_luminance(a) + relative_luminance(b)) / 2;
  return (std::max(lt, lb) + 0.05) / (std::min(lt, lb) + 0.05);
}

int most_readable(std::initializer_list<int> candidates, int a, int b) {
  int best = candidates.size() > 0 ? *candidates.begin() : 0;
  double best_ratio = -1.0;
  for (const int c : candidates) {
    const double ratio = contrast_on_checker(c, a, b);
    if (ratio > best_ratio) best_ratio = ratio, best = c;
  }
  return best;
}

int readable_or(int chosen, int a, int b) {
  return contrast_on_checker(chosen, a, b) >= kLeastTextContrast ? chosen
                                                                 : most_readable({0, 15}, a, b);
}

}  // namespace display

// SPDX-License-Identifier: GPL-2.0-or-later
// Pixel pictures of a glyph at the three scales: the ideal coverage of a
// fitted outline, and what the program's fill (polygons filled and outlined,
// holes filled in the background with a drawn outline) makes of integer
// polygons. The fitter compares the two.
#pragma once

#include <vector>

#include "tools/screen_fonts/geometry.h"

namespace fontgen {

struct Picture {
  int width = 0, height = 0;
  std::vector<float> values;  // 0 to 1, row by row
  float at(int x, int y) const { return values[y * width + x]; }
};

// A picture of the grid at scale shift: (13 << shift) x (23 << shift) pixels.
Picture blank_picture(int shift);
// Share of each pixel covered by the contours (nonzero winding).
Picture ideal_coverage(const std::vector<ContourF>& contours, int shift);
// The pixels the program lights for these polygons.
Picture drawn(const std::vector<Polygon>& shapes, int shift);

}  // namespace fontgen

// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/screen_fonts/geometry.h"

namespace fontgen {

// Two contour measures: the shoelace area, whose sign gives the turning direction, and an even-odd
// test that counts edge crossings on one side of a point.
double signed_area(const ContourF& contour) {
  double area = 0;
  for (size_t i = 0; i < contour.size(); ++i) {
    const PointF& a = contour[i];
    const PointF& b = contour[(i + 1) % contour.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area / 2;
}

bool inside(const ContourF& contour, PointF p) {
  bool in = false;
  for (size_t i = 0, j = contour.size() - 1; i < contour.size(); j = i++) {
    const PointF& a = contour[i];
    const PointF& b = contour[j];
    // The first comparison also skips horizontal edges, so the division never meets zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      in = !in;
    }
  }
  return in;
}

}  // namespace fontgen

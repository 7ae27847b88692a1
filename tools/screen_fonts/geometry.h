// SPDX-License-Identifier: GPL-2.0-or-later
// Points, contours and polygons of the font generator. Continuous grid
// coordinates put pixel column c of scale 0 over [c, c + 1); integer grid
// polygons are what the program stores.
#pragma once

#include <string>
#include <vector>

namespace fontgen {

struct PointF {
  double x = 0, y = 0;
};
using ContourF = std::vector<PointF>;  // closed; the first point is not repeated

struct PointI {
  int x = 0, y = 0;
  bool operator==(const PointI&) const = default;
};

struct Polygon {
  std::vector<PointI> points;  // closed; the first point is not repeated
  bool hole = false;
};

struct GlyphData {
  std::vector<Polygon> shapes;
  std::vector<PointI> dagesh;  // empty: none
  int advance = 0;
  int vowel_class = 0;
  std::string name;
  std::string origin;  // where the outline came from, for the comment
};

double signed_area(const ContourF& contour);
bool inside(const ContourF& contour, PointF p);

}  // namespace fontgen

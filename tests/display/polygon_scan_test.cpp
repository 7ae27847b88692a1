// SPDX-License-Identifier: GPL-2.0-or-later
// The polygon fill keeps the edges that cross a row instead of looking at
// every edge on every row. It must give exactly the spans of a plain
// reference scan that looks at every edge on every row: both run on many
// random polygons (convex, star, self-crossing, with flat and repeated
// points) and bands of rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>
#include <vector>

#include "display/raster.h"

namespace {

using Span = std::tuple<int, int, int>;  // row, left, right

void collect(void* context, int y, int left, int right) {
  static_cast<std::vector<Span>*>(context)->emplace_back(y, left, right);
}

// The reference fill: every edge looked at on every row.
std::vector<Span> spans_by_every_edge(const std::vector<raster::Point>& points, int min_y,
                                      int max_y) {
  std::vector<Span> spans;
  const int count = static_cast<int>(points.size());
  if (count < 3) return spans;
  int top = points[0].y, bottom = points[0].y;
  for (const raster::Point& p : points) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  top = std::max(top, min_y);
  bottom = std::min(bottom, max_y);
  for (int y = top; y <= bottom; ++y) {
    std::vector<double> crossings;
    for (int i = 0; i < count; ++i) {
      const raster::Point& a = points[i];
      const raster::Point& b = points[(i + 1) % count];
      if (a.y == b.y) continue;
      const raster::Point& lo = a.y < b.y ? a : b;
      const raster::Point& hi = a.y < b.y ? b : a;
      if (y < lo.y || y >= hi.y) continue;
      crossings.push_back(lo.x + static_cast<double>(y - lo.y) * (hi.x - lo.x) / (hi.y - lo.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const int left = static_cast<int>(std::ceil(crossings[i] - 1e-9));
      const int right = static_cast<int>(std::floor(crossings[i + 1] + 1e-9));
      if (left <= right) spans.emplace_back(y, left, right);
    }
  }
  return spans;
}

TEST(PolygonScan, GivesTheSpansOfTheScanOfEveryEdge) {
  std::mt19937 random(7);
  auto number = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
  for (int round = 0; round < 3000; ++round) {
    std::vector<raster::Point> points(number(3, 40));
    const int spread = number(1, 200);
    for (raster::Point& p : points) {
      p = {number(-spread, spread), number(-spread, spread)};
      // Flat edges and repeated points, as glyph outlines have.
      if (number(0, 4) == 0) p.y = points[0].y;
      if (number(0, 9) == 0) p = points[0];
    }
    const int min_y = number(-spread - 5, spread), max_y = number(min_y, spread + 5);
    std::vector<Span> spans;
    raster::scan_polygon(points.data(), static_cast<int>(points.size()), min_y, max_y, collect,
                         &spans);
    ASSERT_EQ(spans, spans_by_every_edge(points, min_y, max_y)) << "round " << round;
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// Rasterisers that know nothing of their target: they hand out the pixels or
// spans of a shape, so the same polygon fill serves the screen and a printer
// band.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace raster {

struct Point {
  int x = 0, y = 0;
};

// Calls plot(x, y) for every pixel of the line, both ends included, each once.
template <typename Plot>
void trace_line(int x0, int y0, int x1, int y1, Plot&& plot) {
  const int dx = x1 > x0 ? x1 - x0 : x0 - x1;
  const int dy = y1 > y0 ? y0 - y1 : y1 - y0;  // negative
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    plot(x0, y0);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// Calls span(y, x_left, x_right) for the interior of a polygon, row by row
// from top to bottom, in even-odd order, for rows min_y to max_y only. The
// points need not repeat the first one. Holds its intersections in a fixed
// buffer: a polygon of more than kMaxPolygonPoints points is cut there.
constexpr int kMaxPolygonPoints = 256;
using SpanFn = void (*)(void* context, int y, int x_left, int x_right);
void scan_polygon(const Point* points, int count, int min_y, int max_y, SpanFn span, void* context);

// The directions from a centre that lie within the angles start to end
// (degrees, counter-clockwise from three o'clock, either way round past 0),
// with half a degree of slack at each end; a span of 360 or more holds
// every direction. A direction is given by whole-number offsets, right and
// up, and judged exactly by its quarter and one comparison with a tangent,
// without trigonometry per point.
class AngleSpan {
 public:
  AngleSpan(int start, int end);
  bool contains(int64_t right, int64_t up) const;
  // The quarters (0: right and up, 1: left and up, 2: left and down, 3:
  // right and down), open: the axes are left out.
  enum Coverage { kNone, kSome, kAll };
  // How much of the quarter the span holds.
  Coverage quarter_coverage(int quarter) const { return rules_[quarter].coverage; }
  // Whether at most one limit of the span lies in the quarter: then along a
  // row (or column) of the quarter the points held form one run that starts
  // or ends at an end of the row.
  bool one_limit_in_quarter(int quarter) const { return rules_[quarter].limits <= 1; }
  // contains for a direction known to lie inside the quarter, judged by the
  // one limit in it (if there is one) alone.
  bool contains_in_quarter(int quarter, int64_t right, int64_t up) const {
    const QuarterRule& rule = rules_[quarter];
    if (rule.coverage != kSome) return rule.coverage == kAll;
    if (rule.limits != 1) return contains(right, up);
    int64_t along = 0, across = 0;
    turn_into_first_quarter(quarter, right, up, along, across);
    return (static_cast<double>(across) >= static_cast<double>(along) * rule.tangent) ==
           rule.held_at_or_above;
  }

 private:
  // A limit: a quarter (0 to 3) and the tangent of its angle within it.
  struct Limit {
    int quarter = 0;
    double tangent = 0;
    bool below_zero = false;  // the limit -0.5: every direction lies at or above it
  };
  struct QuarterRule {
    Coverage coverage = kNone;
    int limits = 0;                 // the limits that lie in the quarter
    double tangent = 0;             // of the one limit in it
    bool held_at_or_above = false;  // whether the points held lie at or above it
  };
  static Limit limit_at(double degrees);
  // The direction turned back by whole quarters into the first one (along
  // > 0, across >= 0 for a direction in that quarter or on its first side).
  static void turn_into_first_quarter(int quarter, int64_t right, int64_t up, int64_t& along,
                                      int64_t& across) {
    switch (quarter) {
      case 0:
        along = right, across = up;
        break;
      case 1:
        along = up, across = -right;
        break;
      case 2:
        along = -right, across = -up;
        break;
      default:
        along = -up, across = right;
        break;
    }
  }
  // Whether the direction lies at or above the limit, counter-clockwise from 0.
  static bool at_or_above(const Limit& limit, int64_t right, int64_t up);
  Coverage coverage_of(int quarter) const;

  bool all_ = false;
  bool wraps_ = false;         // the span runs past 0 degrees
  double low_ = 0, high_ = 0;  // the limits in degrees, 0 to 360
  Limit from_, to_;
  QuarterRule rules_[4];
};

// std::lround for a value of 0 or more, without the library call: the
// fraction above the whole part is found exactly, so halves round up alike.
inline int round_non_negative(double value) {
  const int whole = static_cast<int>(value);
  return value - whole >= 0.5 ? whole + 1 : whole;
}

// Calls plot(x, y) for the pixels of an ellipse outline with radii rx and ry
// (each pixel once, in no particular order).
template <typename Plot>
void trace_ellipse(int cx, int cy, int rx, int ry, Plot&& plot) {
  if (rx <= 0 || ry <= 0) {
    plot(cx, cy);
    return;
  }
  // One quarter, walked along both axes so that the outline has no gaps
  // where it is steep or flat; then mirrored, each pixel once. The walk
  // along x meets each column once and the walk along y each row once, so
  // a point of the second walk is left out when the first one met it.
  const double a = rx, b = ry;
  auto row_of_column = [&](int dx) {
    const double t = 1.0 - (dx * dx) / (a * a);
    return round_non_negative(b * std::sqrt(std::max(0.0, t)));
  };
  auto plot_mirrored = [&](int x, int y) {
    plot(cx + x, cy - y);
    if (x != 0) plot(cx - x, cy - y);
    if (y != 0) plot(cx + x, cy + y);
    if (x != 0 && y != 0) plot(cx - x, cy + y);
  };
  // The first walk's rows, kept for the second (when not too many).
  constexpr int kKeptColumns = 1024;
  int rows[kKeptColumns];
  for (int dx = 0; dx <= rx; ++dx) {
    const int row = row_of_column(dx);
    if (dx < kKeptColumns) rows[dx] = row;
    plot_mirrored(dx, row);
  }
  for (int dy = 0; dy <= ry; ++dy) {
    const double t = 1.0 - (dy * dy) / (b * b);
    const int x = round_non_negative(a * std::sqrt(std::max(0.0, t)));
    if ((x < kKeptColumns ? rows[x] : row_of_column(x)) != dy) plot_mirrored(x, dy);
  }
}

}  // namespace raster

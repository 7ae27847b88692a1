// SPDX-License-Identifier: GPL-2.0-or-later
// Rasterisers that know nothing of their target: they hand out the pixels or
// spans of a shape, so the same polygon fill serves the screen and a printer
// band.
#pragma once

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
  // How much of an open quarter (0: right and up, 1: left and up, 2: left
  // and down, 3: right and down; the axes left out) the span holds.
  enum Coverage { kNone, kSome, kAll };
  Coverage quarter_coverage(int quarter) const;
  // Whether at most one limit of the span lies in the quarter: then along a
  // row (or column) of the quarter the points held form one run that starts
  // or ends at an end of the row.
  bool one_limit_in_quarter(int quarter) const {
    return (!from_.below_zero && from_.quarter == quarter) + (to_.quarter == quarter) <= 1;
  }

 private:
  // A limit: a quarter (0 to 3) and the tangent of its angle within it.
  struct Limit {
    int quarter = 0;
    double tangent = 0;
    bool below_zero = false;  // the limit -0.5: every direction lies at or above it
  };
  static Limit limit_at(double degrees);
  // Whether the direction lies at or above the limit, counter-clockwise from 0.
  static bool at_or_above(const Limit& limit, int64_t right, int64_t up);

  bool all_ = false;
  bool wraps_ = false;         // the span runs past 0 degrees
  double low_ = 0, high_ = 0;  // the limits in degrees, 0 to 360
  Limit from_, to_;
};

// Calls plot(x, y) for the pixels of an ellipse outline with radii rx and ry
// (each pixel once, in no particular order).
using PlotFn = void (*)(void* context, int x, int y);
void trace_ellipse(int cx, int cy, int rx, int ry, PlotFn plot, void* context);

}  // namespace raster

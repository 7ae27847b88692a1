// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/screen_fonts/coverage.h"

#include "display/raster.h"

namespace fontgen {
namespace {

// Turns outlines and integer polygons into pixel pictures of the same size, so that they can be
// compared value by value. Outlines are sampled: each pixel takes the share of its sample points
// with a nonzero winding number. Polygons are painted instead, in list order, by the raster scan
// and line routines, which reach the picture through callbacks that clip to its edges. Because
// later shapes overwrite earlier ones, the order of the polygons is part of the result.
constexpr int kSamples = 4;  // per pixel and axis

int winding(const std::vector<ContourF>& contours, PointF p) {
  int w = 0;
  for (const ContourF& c : contours) {
    for (size_t i = 0; i < c.size(); ++i) {
      const PointF& a = c[i];
      const PointF& b = c[(i + 1) % c.size()];
      const double cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
      // Each edge includes its end with the smaller y and excludes the other, so a vertex level
      // with the sample is not counted twice and a horizontal edge never counts.
      if (a.y <= p.y) {
        if (b.y > p.y && cross > 0) ++w;
      } else if (b.y <= p.y && cross < 0) {
        --w;
      }
    }
  }
  return w;
}

struct Paint {
  Picture* picture;
  float value;
};

void paint_span(void* context, int y, int x0, int x1) {
  auto* p = static_cast<Paint*>(context);
  if (y < 0 || y >= p->picture->height) return;
  for (int x = x0; x <= x1; ++x) {
    if (x >= 0 && x < p->picture->width) p->picture->values[y * p->picture->width + x] = p->value;
  }
}

}  // namespace

Picture blank_picture(int shift) {
  Picture p;
  p.width = 13 << shift;
  p.height = 23 << shift;
  p.values.assign(static_cast<size_t>(p.width) * p.height, 0.0f);
  return p;
}

Picture ideal_coverage(const std::vector<ContourF>& contours, int shift) {
  Picture p = blank_picture(shift);
  const double unit = 1.0 / (1 << shift);
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // At shift 0 the samples of column 3 lie at x = 3.125, 3.375, 3.625 and 3.875. At shift
          // 1 a pixel is half a grid unit wide.
          const PointF s{(x + (sx + 0.5) / kSamples) * unit, (y + (sy + 0.5) / kSamples) * unit};
          if (winding(contours, s) != 0) ++hits;
        }
      }
      p.values[y * p.width + x] = static_cast<float>(hits) / (kSamples * kSamples);
    }
  }
  return p;
}

Picture drawn(const std::vector<Polygon>& shapes, int shift) {
  Picture p = blank_picture(shift);
  raster::Point points[raster::kMaxPolygonPoints];
  for (const Polygon& shape : shapes) {
    // A shape may have at most raster::kMaxPolygonPoints points, the size of the array filled
    // here.
    const int n = static_cast<int>(shape.points.size());
    for (int i = 0; i < n; ++i)
      points[i] = {shape.points[i].x << shift, shape.points[i].y << shift};
    Paint fill{&p, shape.hole ? 0.0f : 1.0f};
    raster::scan_polygon(points, n, 0, p.height - 1, paint_span, &fill);
    for (int i = 0; i < n; ++i) {
      const raster::Point& a = points[i];
      const raster::Point& b = points[(i + 1) % n];
      // The outline is lit for holes too, after their inside was cleared, so a hole loses its
      // border pixels to the ink.
      raster::trace_line(a.x, a.y, b.x, b.y, [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < p.width && y < p.height) p.values[y * p.width + x] = 1.0f;
      });
    }
  }
  return p;
}

}  // namespace fontgen

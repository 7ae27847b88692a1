// SPDX-License-Identifier: GPL-2.0-or-later
// Arcs and pie slices judge each point's angle by its quarter and a tangent
// instead of an arc tangent, find their outline without sorting and fill
// whole runs of a row at once. They must draw exactly the pixels of a plain
// reference that judges each point's angle with atan2 and gathers the
// outline by sorting, for every size, span and both pixel aspects: each
// shape is drawn by the kit and by that reference, and the screens compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "display/kit.h"
#include "display/raster.h"
#include "platform/platform.h"
#include "tests/harness/headless_screen.h"

namespace {

// The reference angle test: the direction (dx, dy_up) within start to end,
// in degrees with half a degree of slack, through atan2.
bool within_angles_by_atan2(double dx, double dy_up, int start, int end) {
  if (end - start >= 360) return true;
  double angle = std::atan2(dy_up, dx) * 180.0 / M_PI;
  if (angle < 0) angle += 360.0;
  double from = std::fmod(start, 360.0), to = std::fmod(end, 360.0);
  if (from < 0) from += 360.0;
  if (to < 0) to += 360.0;
  if (from <= to) return angle >= from - 0.5 && angle <= to + 0.5;
  return angle >= from - 0.5 || angle <= to + 0.5;
}

// The reference outline: both walks of a quarter gathered, sorted and made
// unique, then mirrored.
using PlotFn = void (*)(void* context, int x, int y);
void trace_ellipse_by_sorting(int cx, int cy, int rx, int ry, PlotFn plot, void* context) {
  if (rx <= 0 || ry <= 0) {
    plot(context, cx, cy);
    return;
  }
  std::vector<raster::Point> quarter;
  const double a = rx, b = ry;
  for (int dx = 0; dx <= rx; ++dx) {
    const double t = 1.0 - (dx * dx) / (a * a);
    quarter.push_back({dx, static_cast<int>(std::lround(b * std::sqrt(std::max(0.0, t))))});
  }
  for (int dy = 0; dy <= ry; ++dy) {
    const double t = 1.0 - (dy * dy) / (b * b);
    quarter.push_back({static_cast<int>(std::lround(a * std::sqrt(std::max(0.0, t)))), dy});
  }
  auto key = [](const raster::Point& p) { return std::pair(p.x, p.y); };
  std::sort(quarter.begin(), quarter.end(),
            [&](const raster::Point& p, const raster::Point& q) { return key(p) < key(q); });
  quarter.erase(
      std::unique(quarter.begin(), quarter.end(),
                  [&](const raster::Point& p, const raster::Point& q) { return key(p) == key(q); }),
      quarter.end());
  for (const raster::Point& p : quarter) {
    plot(context, cx + p.x, cy - p.y);
    if (p.x != 0) plot(context, cx - p.x, cy - p.y);
    if (p.y != 0) plot(context, cx + p.x, cy + p.y);
    if (p.x != 0 && p.y != 0) plot(context, cx - p.x, cy + p.y);
  }
}

struct Shape {
  int cx, cy, rx, ry, start, end;
  bool within(int dx, int dy_up) const {
    return within_angles_by_atan2(static_cast<double>(dx) / std::max(rx, 1),
                                  static_cast<double>(dy_up) / std::max(ry, 1), start, end);
  }
};

void plot_reference_arc_point(void* context, int x, int y) {
  const Shape& s = *static_cast<const Shape*>(context);
  if (s.within(x - s.cx, s.cy - y)) kit::putpixel(x, y, kit::getcolor());
}

// The reference pie slice: the filled points in the span, its arc and the
// two radii to the ends of the arc.
void draw_reference_pieslice(const Shape& s, int fill) {
  const double limit = static_cast<double>(s.rx) * s.rx * s.ry * s.ry;
  for (int dy = -s.ry; dy <= s.ry; ++dy) {
    for (int dx = -s.rx; dx <= s.rx; ++dx) {
      const double d =
          static_cast<double>(dx) * dx * s.ry * s.ry + static_cast<double>(dy) * dy * s.rx * s.rx;
      if (d <= limit && s.within(dx, -dy)) kit::putpixel(s.cx + dx, s.cy + dy, fill);
    }
  }
  trace_ellipse_by_sorting(s.cx, s.cy, s.rx, s.ry, plot_reference_arc_point,
                           const_cast<Shape*>(&s));
  for (int angle : {s.start, s.end}) {
    const double r = angle * M_PI / 180.0;
    kit::line(s.cx, s.cy, s.cx + static_cast<int>(std::lround(s.rx * std::cos(r))),
              s.cy - static_cast<int>(std::lround(s.ry * std::sin(r))));
  }
}

// The rows a shape of vertical radius ry around cy can touch, taken off the
// screen (which is left blank there).
std::vector<uint8_t> take_rows(int cy, int ry) {
  platform::Frame& f = platform::frame();
  const int top = std::max(cy - ry - 1, 0), bottom = std::min(cy + ry + 1, f.height - 1);
  uint8_t* first = f.pixels + top * f.width;
  uint8_t* last = f.pixels + (bottom + 1) * f.width;
  std::vector<uint8_t> pixels(first, last);
  std::fill(first, last, 0);
  return pixels;
}

TEST(ArcAngles, ArcsAndPieSlicesDrawThePixelsOfTheAtan2AngleTest) {
  const int starts[] = {-450, -90, 0, 1, 30, 45, 89, 90, 137, 180, 269, 270, 315, 359, 400};
  const int sweeps[] = {0, 1, 44, 90, 91, 179, 270, 359, 360};
  const int radii[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 20, 27, 40, 64, 100, 150};
  for (bool ega : {false, true}) {
    harness::HeadlessScreen screen(ega);
    const int cx = 320, cy = ega ? 175 : 240;
    kit::setcolor(15);
    kit::setfillstyle(kit::kSolidFill, 4);
    for (int radius : radii) {
      // The kit's own vertical radius: shortened on EGA's tall pixels.
      kit::arc(cx, cy, 0, 90, radius);
      int ry = 0;
      while (ry < radius && kit::getpixel(cx, cy - ry) != 15) ++ry;
      take_rows(cy, radius);
      for (int start : starts) {
        for (int sweep : sweeps) {
          const Shape shape{cx, cy, radius, ry, start, start + sweep};
          kit::arc(cx, cy, shape.start, shape.end, radius);
          const std::vector<uint8_t> arc = take_rows(cy, ry);
          trace_ellipse_by_sorting(cx, cy, shape.rx, shape.ry, plot_reference_arc_point,
                                   const_cast<Shape*>(&shape));
          ASSERT_TRUE(take_rows(cy, ry) == arc) << "arc " << start << " to " << start + sweep
                                                << ", radius " << radius << (ega ? " EGA" : " VGA");
          if (radius > 64) continue;
          kit::pieslice(cx, cy, shape.start, shape.end, radius);
          const std::vector<uint8_t> slice = take_rows(cy, ry);
          draw_reference_pieslice(shape, 4);
          ASSERT_TRUE(take_rows(cy, ry) == slice)
              << "pie slice " << start << " to " << start + sweep << ", radius " << radius
              << (ega ? " EGA" : " VGA");
        }
      }
    }
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// The kit's drawing primitives: pixels, lines, bars, polygons, flood fill,
// arcs and pie slices.
#include <algorithm>
#include <cmath>
#include <vector>

#include "display/kit_state.h"
#include "display/raster.h"
#include "display/round_shapes.h"

namespace kit {

using detail::abs_x;
using detail::abs_y;
using detail::plot_absolute;
using detail::state;

namespace {

// Turns viewport-relative shapes into pixels of the shared frame. Lines, bars, polygons and arcs
// add the viewport origin first, then hand pixels or row runs to a PixelTarget that already holds
// the colour and the clip bounds. Outlines take the current colour and write mode from this
// helper, while interiors take the fill colour, or 0 for the empty pattern, and never use
// exclusive-or. Flood fill works on the frame directly with bounds of its own. Changes to the
// frame are followed by frame_changed.
detail::PixelTarget line_target() {
  return detail::PixelTarget(state().color, state().write_mode == kXorMode);
}

// Ends may come in either order. A level line in exclusive-or mode must not take the fill
// shortcut, because fill overwrites pixels, so it goes on to trace_line and its put calls.
void plot_line_absolute(const detail::PixelTarget& target, int ax0, int ay0, int ax1, int ay1) {
  // Level and upright lines, the edges of every box, without stepping
  // between the axes: the same pixels, each once.
  if (ay0 == ay1 && !target.exclusive_or()) {
    return target.fill(ay0, std::min(ax0, ax1), std::max(ax0, ax1));
  }
  if (ax0 == ax1) {
    for (int y = std::min(ay0, ay1); y <= std::max(ay0, ay1); ++y) target.put(ax0, y);
    return;
  }
  raster::trace_line(ax0, ay0, ax1, ay1, [&](int x, int y) { target.put(x, y); });
}

// Adapter for scan_polygon, which knows its caller's data only as a void pointer: context must be
// the PixelTarget to fill with.
void fill_span(void* context, int y, int x0, int x1) {
  static_cast<const detail::PixelTarget*>(context)->fill(y, x0, x1);
}

// The sine is subtracted because y grows downward while angles run counter-clockwise. With rx 100,
// ry 77 and 90 degrees the result is (x, y - 77).
Point arc_end(int x, int y, int angle, int rx, int ry) {
  const double r = angle * M_PI / 180.0;
  return {x + static_cast<int>(std::lround(rx * std::cos(r))),
          y - static_cast<int>(std::lround(ry * std::sin(r)))};
}

}  // namespace

void putpixel(int x, int y, int color) {
  plot_absolute(abs_x(x), abs_y(y), color);
}

// Reads anywhere on the screen, even outside a clipping viewport; a point off the screen reads as
// 0.
int getpixel(int x, int y) {
  const platform::Frame& f = platform::frame();
  const int ax = abs_x(x), ay = abs_y(y);
  if (ax < 0 || ay < 0 || ax >= f.width || ay >= f.height) return 0;
  return f.pixels[ay * f.width + ax];
}

void line(int x0, int y0, int x1, int y1) {
  plot_line_absolute(line_target(), abs_x(x0), abs_y(y0), abs_x(x1), abs_y(y1));
}

// line leaves the current position alone, so it is moved here for the next lineto to continue
// from.
void lineto(int x, int y) {
  line(state().x, state().y, x, y);
  moveto(x, y);
}

void rectangle(int left, int top, int right, int bottom) {
  // The first corner is repeated because drawpoly joins neighbouring points only and does not
  // close the shape.
  const Point corners[5] = {
      {left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
  drawpoly(5, corners);
}

void bar(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  const detail::PixelTarget target(state().fill_pattern == kEmptyFill ? 0 : state().fill_color);
  for (int y = top; y <= bottom; ++y) target.fill(abs_y(y), abs_x(left), abs_x(right));
}

void drawpoly(int count, const Point* points) {
  for (int i = 0; i + 1 < count; ++i) {
    line(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
  }
}

void fillpoly(int count, const Point* points) {
  if (count < 2) return;
  raster::Point absolute[raster::kMaxPolygonPoints];
  const int n = std::min(count, raster::kMaxPolygonPoints);
  for (int i = 0; i < n; ++i) absolute[i] = {abs_x(points[i].x), abs_y(points[i].y)};
  const detail::PixelTarget fill(state().fill_pattern == kEmptyFill ? 0 : state().fill_color);
  raster::scan_polygon(absolute, n, 0, detail::screen_height() - 1, fill_span,
                       const_cast<detail::PixelTarget*>(&fill));
  // The outline closes the polygon even when the last point does not repeat the first.
  const detail::PixelTarget outline = line_target();
  for (int i = 0; i < n; ++i) {
    const raster::Point& a = absolute[i];
    const raster::Point& b = absolute[(i + 1) % n];
    if (i + 1 == n && a.x == b.x && a.y == b.y) break;
    plot_line_absolute(outline, a.x, a.y, b.x, b.y);
  }
}

void floodfill(int x, int y, int border) {
  const detail::KitState& s = state();
  platform::Frame& f = platform::frame();
  int left = 0, top = 0, right = f.width - 1, bottom = f.height - 1;
  if (s.view.clip) {
    left = std::max(left, s.view.left);
    top = std::max(top, s.view.top);
    right = std::min(right, s.view.right);
    bottom = std::min(bottom, s.view.bottom);
  }
  const int sx = abs_x(x), sy = abs_y(y);
  if (sx < left || sx > right || sy < top || sy > bottom) return;
  border &= 15;
  const uint8_t fill = static_cast<uint8_t>(s.fill_pattern == kEmptyFill ? 0 : s.fill_color);
  auto at = [&](int px, int py) -> uint8_t& { return f.pixels[py * f.width + px]; };
  if (at(sx, sy) == border) return;
  // Span fill with a visited map of the area it may reach, so a fill colour
  // equal to the old colour cannot loop.
  const int area_width = right - left + 1;
  std::vector<uint8_t> visited(static_cast<size_t>(area_width) * (bottom - top + 1), 0);
  auto done = [&](int px, int py) -> uint8_t& {
    return visited[static_cast<size_t>(py - top) * area_width + (px - left)];
  };
  std::vector<raster::Point> stack{{sx, sy}};
  while (!stack.empty()) {
    raster::Point p = stack.back();
    stack.pop_back();
    if (done(p.x, p.y) || at(p.x, p.y) == border) continue;
    int l = p.x, r = p.x;
    while (l > left && at(l - 1, p.y) != border && !done(l - 1, p.y)) --l;
    while (r < right && at(r + 1, p.y) != border && !done(r + 1, p.y)) ++r;
    for (int i = l; i <= r; ++i) {
      at(i, p.y) = fill;
      done(i, p.y) = 1;
    }
    for (int ny : {p.y - 1, p.y + 1}) {
      if (ny < top || ny > bottom) continue;
      bool in_run = false;
      for (int i = l; i <= r; ++i) {
        const bool open = at(i, ny) != border && !done(i, ny);
        if (open && !in_run) stack.push_back({i, ny});
        in_run = open;
      }
    }
  }
  platform::frame_changed(top, bottom);
}

void arc(int x, int y, int start_angle, int end_angle, int radius) {
  const int cx = abs_x(x), cy = abs_y(y);
  const detail::PixelTarget target = line_target();
  for (const raster::Point& p :
       detail::arc_points(radius, detail::vertical_radius(radius), start_angle, end_angle)) {
    target.put(cx + p.x, cy + p.y);
  }
}

// The interior is filled first, then the arc and the two radii are drawn over its edge. The fill
// needs the absolute centre, but arc and line add the viewport origin themselves and so get the
// relative x and y.
void pieslice(int x, int y, int start_angle, int end_angle, int radius) {
  const int rx = radius, ry = detail::vertical_radius(radius);
  const int cx = abs_x(x), cy = abs_y(y);
  const detail::PixelTarget target(state().fill_pattern == kEmptyFill ? 0 : state().fill_color);
  for (const detail::RowRun& r : detail::pie_runs(rx, ry, start_angle, end_angle)) {
    target.fill(cy + r.dy, cx + r.from, cx + r.to);
  }
  arc(x, y, start_angle, end_angle, radius);
  const Point a = arc_end(x, y, start_angle, rx, ry);
  const Point b = arc_end(x, y, end_angle, rx, ry);
  line(x, y, a.x, a.y);
  line(x, y, b.x, b.y);
}

}  // namespace kit

// SPDX-License-Identifier: GPL-2.0-or-later
// The kit's drawing primitives: pixels, lines, bars, polygons, flood fill,
// arcs and pie slices.
#include <algorithm>
#include <cmath>
#include <vector>

#include "display/kit_state.h"
#include "display/raster.h"

namespace kit {

using detail::abs_x;
using detail::abs_y;
using detail::plot_absolute;
using detail::state;

namespace {

detail::PixelTarget line_target() {
  return detail::PixelTarget(state().color, state().write_mode == kXorMode);
}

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

void fill_span(void* context, int y, int x0, int x1) {
  static_cast<const detail::PixelTarget*>(context)->fill(y, x0, x1);
}

// Angles are judged on the round shape the ellipse stands for: the offsets
// of a point, each divided by its radius, or both multiplied by the other's.
bool within_span(const raster::AngleSpan& span, int dx, int dy_up, int rx, int ry) {
  return span.contains(static_cast<int64_t>(dx) * std::max(ry, 1),
                       static_cast<int64_t>(dy_up) * std::max(rx, 1));
}

// An arc's point: plotted when its direction lies in the span.
void plot_arc_point(const raster::AngleSpan& span, const detail::PixelTarget& target, int cx,
                    int cy, int rx, int ry, int x, int y) {
  const int dx = x - cx, up = cy - y;
  const int64_t right = static_cast<int64_t>(dx) * std::max(ry, 1);
  const int64_t scaled_up = static_cast<int64_t>(up) * std::max(rx, 1);
  const bool held =
      dx != 0 && up != 0
          ? span.contains_in_quarter(up > 0 ? (dx > 0 ? 0 : 1) : (dx < 0 ? 2 : 3), right, scaled_up)
          : span.contains(right, scaled_up);
  if (held) target.put(x, y);
}

Point arc_end(int x, int y, int angle, int rx, int ry) {
  const double r = angle * M_PI / 180.0;
  return {x + static_cast<int>(std::lround(rx * std::cos(r))),
          y - static_cast<int>(std::lround(ry * std::sin(r)))};
}

}  // namespace

void putpixel(int x, int y, int color) {
  plot_absolute(abs_x(x), abs_y(y), color);
  platform::frame_changed();
}

int getpixel(int x, int y) {
  const platform::Frame& f = platform::frame();
  const int ax = abs_x(x), ay = abs_y(y);
  if (ax < 0 || ay < 0 || ax >= f.width || ay >= f.height) return 0;
  return f.pixels[ay * f.width + ax];
}

void line(int x0, int y0, int x1, int y1) {
  plot_line_absolute(line_target(), abs_x(x0), abs_y(y0), abs_x(x1), abs_y(y1));
  platform::frame_changed();
}

void lineto(int x, int y) {
  line(state().x, state().y, x, y);
  moveto(x, y);
}

void rectangle(int left, int top, int right, int bottom) {
  const Point corners[5] = {
      {left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
  drawpoly(5, corners);
}

void bar(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  const detail::PixelTarget target(state().fill_pattern == kEmptyFill ? 0 : state().fill_color);
  for (int y = top; y <= bottom; ++y) target.fill(abs_y(y), abs_x(left), abs_x(right));
  platform::frame_changed();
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
  platform::frame_changed();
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
  platform::frame_changed();
}

void arc(int x, int y, int start_angle, int end_angle, int radius) {
  const int cx = abs_x(x), cy = abs_y(y), rx = radius, ry = detail::vertical_radius(radius);
  const raster::AngleSpan span(start_angle, end_angle);
  const detail::PixelTarget target = line_target();
  raster::trace_ellipse(cx, cy, rx, ry, [&](int px, int py) {
    plot_arc_point(span, target, cx, cy, rx, ry, px, py);
  });
  platform::frame_changed();
}

void pieslice(int x, int y, int start_angle, int end_angle, int radius) {
  const int rx = radius, ry = detail::vertical_radius(radius);
  const int cx = abs_x(x), cy = abs_y(y);
  const detail::PixelTarget target(state().fill_pattern == kEmptyFill ? 0 : state().fill_color);
  const double limit = static_cast<double>(rx) * rx * ry * ry;
  const raster::AngleSpan span(start_angle, end_angle);
  for (int dy = -ry; dy <= ry; ++dy) {
    // The points of the row inside the ellipse: from -half to half.
    auto inside = [&](int dx) {
      return static_cast<double>(dx) * dx * ry * ry + static_cast<double>(dy) * dy * rx * rx <=
             limit;
    };
    if (!inside(0)) continue;
    int half = 0;
    if (ry == 0) {
      half = rx;
    } else {
      const double across = (limit - static_cast<double>(dy) * dy * rx * rx) / ry / ry;
      half = std::min(rx, static_cast<int>(std::sqrt(std::max(0.0, across))));
      while (half < rx && inside(half + 1)) ++half;
      while (half > 0 && !inside(half)) --half;
    }
    auto plot_within = [&](int from, int to) {
      for (int dx = from; dx <= to; ++dx) {
        if (within_span(span, dx, -dy, rx, ry)) target.put(cx + dx, cy + dy);
      }
    };
    if (dy == 0) {
      plot_within(-half, half);
      continue;
    }
    // Within a quarter that one limit of the span crosses, the points held
    // are those on one side of where the limit meets the row.
    auto fill_held_run = [&](int from, int to, int quarter) {
      auto held = [&](int dx) {
        return span.contains_in_quarter(quarter, static_cast<int64_t>(dx) * std::max(ry, 1),
                                        static_cast<int64_t>(-dy) * std::max(rx, 1));
      };
      const bool first = held(from);
      int same = from, other = to;  // held(same) == first; held(other) != first if it differs
      if (held(to) == first) {
        same = to;
      } else {
        while (other - same > 1) {
          const int middle = same + (other - same) / 2;
          (held(middle) == first ? same : other) = middle;
        }
      }
      if (first) {
        target.fill(cy + dy, cx + from, cx + same);
      } else if (same < to) {
        target.fill(cy + dy, cx + same + 1, cx + to);
      }
    };
    // Left and right of the centre the row lies in one quarter each, which
    // the span holds whole, not at all, or in part.
    auto run = [&](int from, int to, int quarter) {
      if (from > to) return;
      switch (span.quarter_coverage(quarter)) {
        case raster::AngleSpan::kAll:
          target.fill(cy + dy, cx + from, cx + to);
          break;
        case raster::AngleSpan::kSome:
          if (span.one_limit_in_quarter(quarter)) {
            fill_held_run(from, to, quarter);
          } else {
            plot_within(from, to);
          }
          break;
        case raster::AngleSpan::kNone:
          break;
      }
    };
    run(-half, -1, dy < 0 ? 1 : 2);
    plot_within(0, 0);
    run(1, half, dy < 0 ? 0 : 3);
  }
  arc(x, y, start_angle, end_angle, radius);
  const Point a = arc_end(x, y, start_angle, rx, ry);
  const Point b = arc_end(x, y, end_angle, rx, ry);
  line(x, y, a.x, a.y);
  line(x, y, b.x, b.y);
}

}  // namespace kit

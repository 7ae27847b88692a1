// SPDX-License-Identifier: GPL-2.0-or-later
#include "display/round_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace kit::detail {
namespace {

// Angles are judged on the round shape the ellipse stands for: the offsets
// of a point, each divided by its radius, or both multiplied by the other's.
struct Judge {
  raster::AngleSpan span;
  int rx, ry;
  int64_t right(int dx) const { return static_cast<int64_t>(dx) * std::max(ry, 1); }
  int64_t up(int dy_up) const { return static_cast<int64_t>(dy_up) * std::max(rx, 1); }
  bool holds(int dx, int dy_up) const { return span.contains(right(dx), up(dy_up)); }
  // For a point off the axes, in the quarter its signs give.
  bool holds_in_quarter(int quarter, int dx, int dy_up) const {
    return span.contains_in_quarter(quarter, right(dx), up(dy_up));
  }
};

int quarter_of(int dx, int dy_up) {
  return dy_up > 0 ? (dx > 0 ? 0 : 1) : (dx < 0 ? 2 : 3);
}

std::vector<raster::Point> find_arc_points(const Judge& judge) {
  std::vector<raster::Point> points;
  points.reserve(4 * static_cast<size_t>(judge.rx + judge.ry + 2));
  raster::trace_ellipse(0, 0, judge.rx, judge.ry, [&](int x, int y) {
    const int up = -y;
    const bool held =
        x != 0 && up != 0 ? judge.holds_in_quarter(quarter_of(x, up), x, up) : judge.holds(x, up);
    if (held) points.push_back({x, y});
  });
  return points;
}

std::vector<RowRun> find_pie_runs(const Judge& judge) {
  const raster::AngleSpan& span = judge.span;
  const int rx = judge.rx, ry = judge.ry;
  std::vector<RowRun> runs;
  runs.reserve(3 * static_cast<size_t>(2 * ry + 1));
  const double limit = static_cast<double>(rx) * rx * ry * ry;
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
    auto each_point = [&](int from, int to) {
      for (int dx = from; dx <= to; ++dx) {
        if (judge.holds(dx, -dy)) runs.push_back({dy, dx, dx});
      }
    };
    if (dy == 0) {
      each_point(-half, half);
      continue;
    }
    // Within a quarter that one limit of the span crosses, the points held
    // are those on one side of where the limit meets the row.
    auto held_part = [&](int from, int to, int quarter) {
      auto held = [&](int dx) { return judge.holds_in_quarter(quarter, dx, -dy); };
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
        runs.push_back({dy, from, same});
      } else if (same < to) {
        runs.push_back({dy, same + 1, to});
      }
    };
    // Left and right of the centre the row lies in one quarter each, which
    // the span holds whole, not at all, or in part.
    auto side = [&](int from, int to, int quarter) {
      if (from > to) return;
      switch (span.quarter_coverage(quarter)) {
        case raster::AngleSpan::kAll:
          runs.push_back({dy, from, to});
          break;
        case raster::AngleSpan::kSome:
          if (span.one_limit_in_quarter(quarter)) {
            held_part(from, to, quarter);
          } else {
            each_point(from, to);
          }
          break;
        case raster::AngleSpan::kNone:
          break;
      }
    };
    side(-half, -1, dy < 0 ? 1 : 2);
    each_point(0, 0);
    side(1, half, dy < 0 ? 0 : 3);
  }
  return runs;
}

// Shapes already worked out, by their radii and span; forgotten all at once
// when there are many (a screen uses a handful).
template <typename Shape>
class ShapeStore {
 public:
  template <typename Find>
  const Shape& get(int rx, int ry, int start, int end, Find find) {
    for (const auto& entry : entries_) {
      if (entry->rx == rx && entry->ry == ry && entry->start == start && entry->end == end) {
        return entry->shape;
      }
    }
    if (entries_.size() >= kMostShapes) entries_.clear();
    const Judge judge{{start, end}, rx, ry};
    entries_.push_back(std::make_unique<Entry>(Entry{rx, ry, start, end, find(judge)}));
    return entries_.back()->shape;
  }

 private:
  static constexpr size_t kMostShapes = 64;
  struct Entry {
    int rx, ry, start, end;
    Shape shape;
  };
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace

const std::vector<raster::Point>& arc_points(int rx, int ry, int start_angle, int end_angle) {
  static ShapeStore<std::vector<raster::Point>> store;
  return store.get(rx, ry, start_angle, end_angle, find_arc_points);
}

const std::vector<RowRun>& pie_runs(int rx, int ry, int start_angle, int end_angle) {
  static ShapeStore<std::vector<RowRun>> store;
  return store.get(rx, ry, start_angle, end_angle, find_pie_runs);
}

}  // namespace kit::detail

// SPDX-License-Identifier: GPL-2.0-or-later
#include "display/raster.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace raster {

void scan_polygon(const Point* points, int count, int min_y, int max_y, SpanFn span,
                  void* context) {
  if (count < 3) return;
  count = std::min(count, kMaxPolygonPoints);
  // The edges that are not flat, from their upper end: an edge crosses the
  // rows from its upper end to just above its lower one (half-open, so
  // shared vertices count once). Sorted by their upper end, they join the
  // edges in use as the rows reach them.
  struct Edge {
    int x, top, bottom, dx, dy;  // x at the upper end; dx, dy to the lower end
  };
  Edge edges[kMaxPolygonPoints];
  int edge_count = 0;
  int top = points[0].y, bottom = points[0].y;
  for (int i = 0; i < count; ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % count];
    top = std::min(top, a.y);
    bottom = std::max(bottom, a.y);
    if (a.y == b.y) continue;
    const Point& lo = a.y < b.y ? a : b;
    const Point& hi = a.y < b.y ? b : a;
    edges[edge_count++] = {lo.x, lo.y, hi.y, hi.x - lo.x, hi.y - lo.y};
  }
  std::sort(edges, edges + edge_count, [](const Edge& e, const Edge& f) { return e.top < f.top; });
  top = std::max(top, min_y);
  bottom = std::min(bottom, max_y);
  const Edge* in_use[kMaxPolygonPoints];
  int in_use_count = 0, next = 0;
  double crossings[kMaxPolygonPoints];
  for (int y = top; y <= bottom; ++y) {
    while (next < edge_count && edges[next].top <= y) in_use[in_use_count++] = &edges[next++];
    int n = 0;
    for (int i = 0; i < in_use_count;) {
      const Edge& e = *in_use[i];
      if (y >= e.bottom) {
        in_use[i] = in_use[--in_use_count];
        continue;
      }
      const double x = e.x + static_cast<double>(y - e.top) * e.dx / e.dy;
      // In order as they come (a few a row).
      int j = n++;
      for (; j > 0 && crossings[j - 1] > x; --j) crossings[j] = crossings[j - 1];
      crossings[j] = x;
      ++i;
    }
    for (int i = 0; i + 1 < n; i += 2) {
      const int left = static_cast<int>(std::ceil(crossings[i] - 1e-9));
      const int right = static_cast<int>(std::floor(crossings[i + 1] + 1e-9));
      if (left <= right) span(context, y, left, right);
    }
  }
}

AngleSpan::AngleSpan(int start, int end) {
  all_ = end - start >= 360;
  int from = start % 360, to = end % 360;
  if (from < 0) from += 360;
  if (to < 0) to += 360;
  wraps_ = from > to;
  low_ = from - 0.5;
  high_ = to + 0.5;
  from_ = limit_at(low_);
  to_ = limit_at(high_);
  for (int quarter = 0; quarter < 4; ++quarter) {
    QuarterRule& rule = rules_[quarter];
    rule.coverage = coverage_of(quarter);
    const bool from_here = !from_.below_zero && from_.quarter == quarter;
    const bool to_here = to_.quarter == quarter;
    rule.limits = from_here + to_here;
    // With one limit in a quarter the span holds only part of, the other
    // limit decides nothing there: the points held lie at or above the start
    // of the span, or below its end.
    rule.held_at_or_above = from_here;
    rule.tangent = from_here ? from_.tangent : to_.tangent;
  }
}

AngleSpan::Coverage AngleSpan::coverage_of(int quarter) const {
  if (all_) return kAll;
  const double first = 90.0 * quarter, last = first + 90.0;  // the open quarter
  if (!wraps_) {
    if (low_ <= first && last <= high_) return kAll;
    if (high_ <= first || low_ >= last) return kNone;
    return kSome;
  }
  // Held: from low_ to 360 and from 0 to high_; left out: what lies between.
  if (last <= high_ || first >= low_) return kAll;
  if (first >= high_ && last <= low_) return kNone;
  return kSome;
}

AngleSpan::Limit AngleSpan::limit_at(double degrees) {
  Limit limit;
  if (degrees < 0) {
    limit.below_zero = true;
    return limit;
  }
  limit.quarter = static_cast<int>(degrees / 90);
  // The limits lie half-way between whole degrees, never on an axis or a
  // diagonal, so no direction of whole numbers meets one exactly. Their
  // tangents are worked out once: 90 half-way angles of a quarter.
  static const std::array<double, 90> tangents = [] {
    std::array<double, 90> t{};
    for (int i = 0; i < 90; ++i) t[i] = std::tan((i + 0.5) * M_PI / 180.0);
    return t;
  }();
  limit.tangent = tangents[static_cast<int>(degrees - 90.0 * limit.quarter)];
  return limit;
}

bool AngleSpan::at_or_above(const Limit& limit, int64_t right, int64_t up) {
  if (limit.below_zero) return true;
  // The direction's quarter; no offset at all counts as angle 0.
  int quarter = 0;
  if (right > 0 && up >= 0) {
    quarter = 0;
  } else if (right <= 0 && up > 0) {
    quarter = 1;
  } else if (right < 0 && up <= 0) {
    quarter = 2;
  } else if (up < 0) {
    quarter = 3;
  } else {
    return false;  // the centre itself, at angle 0, below every limit above -0.5
  }
  if (quarter != limit.quarter) return quarter > limit.quarter;
  int64_t along = 0, across = 0;
  turn_into_first_quarter(quarter, right, up, along, across);
  return static_cast<double>(across) >= static_cast<double>(along) * limit.tangent;
}

bool AngleSpan::contains(int64_t right, int64_t up) const {
  if (all_) return true;
  const bool after_from = at_or_above(from_, right, up);
  const bool before_to = !at_or_above(to_, right, up);
  return wraps_ ? after_from || before_to : after_from && before_to;
}

}  // namespace raster

// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/screen_fonts/fit.h"

#include <algorithm>
#include <cmath>

#include "tools/screen_fonts/coverage.h"

namespace fontgen {
namespace {

// Places glyph outlines on the grid and searches for integer polygons that draw like them.
// Placement scales and aligns the contours and squeezes the parts that leave the body. The fit
// then sorts contours into solids and holes, simplifies and rounds each one, and hands them to a
// local search that changes one point or edge at a time. The search is guided by one cost, the
// weighted pixel difference from the ideal coverage at three scales plus a charge per point. That
// same cost is what callers get as the mismatch.
constexpr int kMaxShapes = 5;
// One less than 50, because the stored polygon repeats its first point.
constexpr size_t kMaxDistinctPoints = 49;
constexpr int kGridRight = 12;
// Scale 0 is what nearly every screen shows; the larger scales still count.
constexpr double kScaleWeight[3] = {1.0, 0.5 / 4, 1.0 / 16};
// Each point costs a little, so that edges stay straight where the
// coverage does not ask for a bend.
constexpr double kPointCost = 0.2;

// Used for the part of a glyph beyond a zone edge, which itself stays fixed. With edge 4, extreme
// -2 and limit 0, the value 1 becomes 4 + (-3) * (-4) / (-6) = 2.
double squeeze(double g, double zone_edge, double extreme, double limit) {
  // Maps [extreme, zone_edge] linearly onto [limit, zone_edge].
  if (extreme == zone_edge) return g;
  return zone_edge + (g - zone_edge) * (limit - zone_edge) / (extreme - zone_edge);
}

// Clamping t measures to the segment and not to its endless line. A segment of length zero gives
// the distance to a.
double segment_distance(PointF p, PointF a, PointF b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
  return std::sqrt(ex * ex + ey * ey);
}

// Marks the points to keep strictly between first and last; the caller marks the ends. last may
// equal c.size(), which stands for the first point again and closes the contour.
void douglas_peucker(const ContourF& c, size_t first, size_t last, double tolerance,
                     std::vector<bool>& keep) {
  double worst = 0;
  size_t index = first;
  for (size_t i = first + 1; i < last; ++i) {
    const double d = segment_distance(c[i], c[first], c[last % c.size()]);
    if (d > worst) {
      worst = d;
      index = i;
    }
  }
  if (worst > tolerance) {
    keep[index] = true;
    douglas_peucker(c, first, index, tolerance, keep);
    douglas_peucker(c, index, last, tolerance, keep);
  }
}

// A closed contour simplified until it has at most max_points points.
ContourF simplify(const ContourF& c, size_t max_points) {
  // Start from the point farthest from the first, so the split is balanced.
  for (double tolerance = 0.15;; tolerance *= 1.25) {
    std::vector<bool> keep(c.size(), false);
    size_t far = 0;
    double far_d = -1;
    for (size_t i = 0; i < c.size(); ++i) {
      const double d = std::hypot(c[i].x - c[0].x, c[i].y - c[0].y);
      if (d > far_d) {
        far_d = d;
        far = i;
      }
    }
    // The two fixed points cut the closed contour into two open runs, which is what the recursion
    // needs.
    keep[0] = keep[far] = true;
    douglas_peucker(c, 0, far, tolerance, keep);
    douglas_peucker(c, far, c.size(), tolerance, keep);
    ContourF out;
    for (size_t i = 0; i < c.size(); ++i) {
      if (keep[i]) out.push_back(c[i]);
    }
    // A growing tolerance ends up above every distance, leaving only the two fixed points, so the
    // loop ends as long as max_points is at least 2.
    if (out.size() <= max_points) return out;
  }
}

void tidy(Polygon& p) {
  std::vector<PointI> out;
  for (const PointI& q : p.points) {
    if (out.empty() || !(out.back() == q)) out.push_back(q);
  }
  while (out.size() > 1 && out.front() == out.back()) out.pop_back();
  // Drop points that lie on the straight line between their neighbours.
  bool changed = true;
  while (changed && out.size() > 3) {
    changed = false;
    // After an erase the next point is skipped in this pass; the changed flag brings the loop
    // round again.
    for (size_t i = 0; i < out.size() && out.size() > 3; ++i) {
      const PointI& a = out[(i + out.size() - 1) % out.size()];
      const PointI& b = out[i];
      const PointI& c = out[(i + 1) % out.size()];
      const long cross =
          static_cast<long>(b.x - a.x) * (c.y - a.y) - static_cast<long>(b.y - a.y) * (c.x - a.x);
      const long dot =
          static_cast<long>(b.x - a.x) * (c.x - b.x) + static_cast<long>(b.y - a.y) * (c.y - b.y);
      // The dot product keeps the tip of a spike. For 0,0 5,0 2,0 the cross product is 0 but the
      // dot product is -15, so the middle point stays.
      if (cross == 0 && dot >= 0) {
        out.erase(out.begin() + static_cast<long>(i));
        changed = true;
      }
    }
  }
  p.points = out;
}

struct Targets {
  Picture scales[3];
};

double cost(const std::vector<Polygon>& shapes, const Targets& t) {
  double total = 0;
  for (int s = 0; s < 3; ++s) {
    const Picture d = drawn(shapes, s);
    double sum = 0;
    for (size_t i = 0; i < d.values.size(); ++i)
      sum += std::fabs(d.values[i] - t.scales[s].values[i]);
    // Scale 1 has 4 times the pixels of scale 0 and scale 2 has 16 times, so an error over the
    // same grid area counts 0.5 and 1 times what it costs at scale 0.
    total += kScaleWeight[s] * sum;
  }
  for (const Polygon& p : shapes) total += kPointCost * static_cast<double>(p.points.size());
  return total;
}

Targets targets_of(const std::vector<ContourF>& placed) {
  Targets t;
  for (int s = 0; s < 3; ++s) t.scales[s] = ideal_coverage(placed, s);
  return t;
}

bool in_grid(PointI p, RowLimits rows) {
  return p.x >= 0 && p.y >= rows.top && p.x <= kGridRight && p.y <= rows.bottom;
}

// Moves single points and whole edges one unit at a time, and drops points,
// for as long as the drawing gets closer to the coverage.
void improve(std::vector<Polygon>& shapes, const Targets& t, RowLimits rows) {
  // best must always be the cost of the shapes as they stand, so a rejected change is undone
  // completely before the next one is tried.
  double best = cost(shapes, t);
  const PointI steps[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
  for (int pass = 0; pass < 30; ++pass) {
    bool better = false;
    for (Polygon& shape : shapes) {
      for (size_t i = 0; i < shape.points.size(); ++i) {
        // Dropping a point that changes nothing keeps the tables short.
        if (shape.points.size() > 3) {
          const PointI removed = shape.points[i];
          shape.points.erase(shape.points.begin() + static_cast<long>(i));
          const double c = cost(shapes, t);
          // The cost includes the charge per point, so a removal is accepted even if the drawing
          // gets worse by up to 0.2.
          if (c <= best + 1e-9) {
            best = c;
            better = true;
            // At i = 0 this wraps round, and the loop's increment brings it back to 0, so the
            // point that moved into the gap is tried next.
            --i;
            continue;
          }
          shape.points.insert(shape.points.begin() + static_cast<long>(i), removed);
        }
        // The first round moves point i alone, the second moves it together with the next point,
        // which shifts the edge without tilting it.
        for (int edge = 0; edge < 2; ++edge) {
          const size_t j = (i + 1) % shape.points.size();
          for (const PointI& step : steps) {
            // Read afresh for every step, so that after an accepted move the remaining steps start
            // from the new position.
            const PointI a = shape.points[i], b = shape.points[j];
            const PointI na{a.x + step.x, a.y + step.y}, nb{b.x + step.x, b.y + step.y};
            if (!in_grid(na, rows) || (edge == 1 && !in_grid(nb, rows))) continue;
            shape.points[i] = na;
            if (edge == 1) shape.points[j] = nb;
            const double c = cost(shapes, t);
            // Asking for a real gain keeps rounding noise from moving points back and forth.
            if (c < best - 1e-9) {
              best = c;
              better = true;
            } else {
              shape.points[i] = a;
              shape.points[j] = b;
            }
          }
        }
      }
    }
    if (!better) break;
  }
  // Moves can bring points together or into line, so the shapes are cleaned once more at the end.
  for (Polygon& shape : shapes) tidy(shape);
}

}  // namespace

// Scales each axis on its own, x from the ink width and y from the body height, and turns y over,
// since face units point up and grid rows down. The contours must have a nonzero width, which is a
// divisor here.
std::vector<ContourF> place(const std::vector<ContourF>& contours, const Frame& frame) {
  const OutlineBox box = box_of(contours);
  const double body =
      frame.rise_allowed ? frame.body_height : std::max(frame.body_height, box.y_max);
  // With the default frame this is (17 - 4) / 1000 = 0.013 rows per face unit.
  const double sy = (frame.baseline - frame.body_top) / body;
  double sx = (frame.ink_right - frame.ink_left) / (box.x_max - box.x_min);
  double left = frame.ink_left;
  // Limits how far a narrow glyph is widened. With the defaults, ink 200 units wide would get sx =
  // 0.065, is held to 1.25 * 0.013 = 0.01625 and ends up 3.25 columns wide, starting at 9.75 if
  // right-aligned or at 4.875 if centred.
  if (sx > frame.max_stretch * sy) {
    sx = frame.max_stretch * sy;
    // A letter narrower than its cell stands against the pen, like the rest;
    // digits and punctuation are centred.
    const double ink_width = sx * (box.x_max - box.x_min);
    left = frame.align_right ? frame.ink_right - ink_width
                             : (frame.ink_left + frame.ink_right - ink_width) / 2;
  }
  const double top = frame.baseline - box.y_max * sy;
  const double bottom = frame.baseline - box.y_min * sy;
  std::vector<ContourF> out = contours;
  if (frame.rows_top >= 0) {
    // The bottom row is included, hence the + 1: rows 4 to 16 stretch the outline from y = 4 to y
    // = 17. The zone limits play no part on this path.
    const double sy_rows = (frame.rows_bottom + 1 - frame.rows_top) / (box.y_max - box.y_min);
    for (ContourF& c : out) {
      for (PointF& p : c) {
        p = {left + (p.x - box.x_min) * sx + frame.x_nudge,
             frame.rows_top + (box.y_max - p.y) * sy_rows + frame.y_nudge};
      }
    }
    return out;
  }
  for (ContourF& c : out) {
    for (PointF& p : c) {
      double gx = left + (p.x - box.x_min) * sx;
      double gy = frame.baseline - p.y * sy;
      // Only points above the body move, and only if the glyph passes the limit, so the body keeps
      // its shape.
      if (gy < frame.body_top && top < frame.top_limit) {
        gy = squeeze(gy, frame.body_top, top, frame.top_limit);
      }
      if (gy > frame.baseline && bottom > frame.bottom_limit) {
        gy = squeeze(gy, frame.baseline, bottom, frame.bottom_limit);
      }
      // The nudge comes after the squeeze and can push points past the limits again; fit clamps
      // them to the allowed rows.
      p = {gx + frame.x_nudge, gy + frame.y_nudge};
    }
  }
  return out;
}

std::vector<Polygon> fit(const std::vector<ContourF>& placed, RowLimits rows) {
  if (placed.empty()) return {};
  // The largest contour is a solid; contours turning the other way are holes,
  // and a solid that lies inside a hole is drawn after the holes.
  size_t largest = 0;
  for (size_t i = 1; i < placed.size(); ++i) {
    if (std::fabs(signed_area(placed[i])) > std::fabs(signed_area(placed[largest]))) largest = i;
  }
  // Holes are told by turning against the largest contour, so it does not matter which direction
  // the face uses for solids.
  const bool solid_sign = signed_area(placed[largest]) > 0;
  struct Ranked {
    ContourF contour;
    bool hole;
    int rank;
    double area;
  };
  std::vector<Ranked> ranked;
  for (const ContourF& c : placed) {
    const bool hole = (signed_area(c) > 0) != solid_sign;
    ranked.push_back({c, hole, hole ? 1 : 0, std::fabs(signed_area(c))});
  }
  for (Ranked& r : ranked) {
    if (r.hole) continue;
    for (const Ranked& other : ranked) {
      // One point is enough for the test as long as contours do not cross.
      if (other.hole && inside(other.contour, r.contour[0])) r.rank = 2;
    }
  }
  // Drawing paints in list order, so a hole must follow the solid it cuts and precede a solid
  // standing inside it.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const Ranked& a, const Ranked& b) { return a.rank < b.rank; });
  // With too many contours the smallest area goes first, whether solid or hole.
  while (ranked.size() > kMaxShapes) {
    auto smallest =
        std::min_element(ranked.begin(), ranked.end(),
                         [](const Ranked& a, const Ranked& b) { return a.area < b.area; });
    ranked.erase(smallest);
  }
  std::vector<Polygon> shapes;
  for (const Ranked& r : ranked) {
    Polygon p;
    p.hole = r.hole;
    for (const PointF& q : simplify(r.contour, kMaxDistinctPoints)) {
      // Column c covers [c, c + 1), so 12.7 falls in column 12. An edge at exactly 13 is clamped
      // back to 12, the last column.
      p.points.push_back({std::clamp(static_cast<int>(std::floor(q.x)), 0, kGridRight),
                          std::clamp(static_cast<int>(std::floor(q.y)), rows.top, rows.bottom)});
    }
    tidy(p);
    if (p.points.size() >= 2) shapes.push_back(p);
  }
  improve(shapes, targets_of(placed), rows);
  std::erase_if(shapes, [](const Polygon& p) { return p.points.size() < 2; });
  return shapes;
}

// Includes the charge per point, so even a perfect triangle scores 0.6.
double mismatch(const std::vector<Polygon>& shapes, const std::vector<ContourF>& placed) {
  return cost(shapes, targets_of(placed));
}

}  // namespace fontgen

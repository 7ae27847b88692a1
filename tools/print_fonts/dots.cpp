// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/print_fonts/dots.h"

#include <algorithm>
#include <cmath>

namespace printfont {

namespace {

// Samples per dot along each axis: 16 samples decide a dot.
constexpr int kSamples = 4;

// A point where a contour edge meets a sample line; winding is 1 for an edge running down the page
// and -1 for one running up.
struct Crossing {
  double x;
  int winding;
};

Dots blank(int x0, int y0, int width, int height) {
  Dots d;
  d.x0 = x0;
  d.y0 = y0;
  d.width = std::max(0, width);
  d.height = std::max(0, height);
  d.ink.assign(static_cast<size_t>(d.width) * d.height, 0);
  return d;
}

// Unlike at(), this does no range check: the position must lie inside the rectangle.
void set(Dots& d, int x, int y) {
  d.ink[static_cast<size_t>((y - d.y0) * d.width + (x - d.x0))] = 1;
}

}  // namespace

Dots rasterize(const std::vector<Contour>& contours, Scale scale) {
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  std::vector<Contour> device;
  for (const Contour& c : contours) {
    Contour d;
    for (const Point& p : c) {
      // Face units count upwards and printer rows downwards, hence the sign change.
      const Point q{p.x * scale.x, -p.y * scale.y};
      left = std::min(left, q.x);
      right = std::max(right, q.x);
      top = std::min(top, q.y);
      bottom = std::max(bottom, q.y);
      d.push_back(q);
    }
    device.push_back(std::move(d));
  }
  if (device.empty()) return {};
  // Rounding outwards keeps partly covered edge dots: a span from -0.3 to 5.2 gives x0 = -1 and
  // width 6 + 1 = 7.
  const int x0 = static_cast<int>(std::floor(left)), y0 = static_cast<int>(std::floor(top));
  Dots out = blank(x0, y0, static_cast<int>(std::ceil(right)) - x0,
                   static_cast<int>(std::ceil(bottom)) - y0);
  std::vector<int> covered(static_cast<size_t>(out.width));
  std::vector<Crossing> crossings;
  for (int row = 0; row < out.height; ++row) {
    std::fill(covered.begin(), covered.end(), 0);
    for (int sy = 0; sy < kSamples; ++sy) {
      // Samples sit at the middle of their quarters: 0.125, 0.375, 0.625 and 0.875 of a dot.
      const double y = y0 + row + (sy + 0.5) / kSamples;
      crossings.clear();
      for (const Contour& c : device) {
        for (size_t i = 0; i < c.size(); ++i) {
          const Point& a = c[i];
          const Point& b = c[(i + 1) % c.size()];
          // An end exactly on the line counts as above it, so a corner shared by two edges is not
          // counted twice. Level edges are skipped too, which keeps the division below from
          // dividing by zero.
          if ((a.y <= y) == (b.y <= y)) continue;
          const double x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
          crossings.push_back({x, b.y > a.y ? 1 : -1});
        }
      }
      std::sort(crossings.begin(), crossings.end(),
                [](const Crossing& p, const Crossing& q) { return p.x < q.x; });
      int winding = 0;
      size_t next = 0;
      for (int col = 0; col < out.width; ++col) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double x = x0 + col + (sx + 0.5) / kSamples;
          // Crossings are sorted and samples move right, so the index never goes back within a
          // sample line.
          while (next < crossings.size() && crossings[next].x < x)
            winding += crossings[next++].winding;
          if (winding != 0) ++covered[static_cast<size_t>(col)];
        }
      }
    }
    for (int col = 0; col < out.width; ++col) {
      // At least 8 of the 16 samples must be inside.
      if (covered[static_cast<size_t>(col)] * 2 >= kSamples * kSamples)
        set(out, x0 + col, y0 + row);
    }
  }
  return cropped(out);
}

Dots cropped(const Dots& dots) {
  // The bounds start inside out, so without any ink right stays below left and the result is
  // empty.
  int left = dots.x1(), right = dots.x0 - 1, top = dots.y1(), bottom = dots.y0 - 1;
  for (int y = dots.y0; y < dots.y1(); ++y) {
    for (int x = dots.x0; x < dots.x1(); ++x) {
      if (!dots.at(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < left) return {};
  Dots out = blank(left, top, right - left + 1, bottom - top + 1);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (dots.at(x, y)) set(out, x, y);
    }
  }
  return out;
}

// Only the origin moves; the ink is stored relative to it.
Dots shifted(const Dots& dots, int dx, int dy) {
  Dots out = dots;
  out.x0 += dx;
  out.y0 += dy;
  return out;
}

Dots united(const Dots& a, const Dots& b) {
  // Returning early keeps an empty operand's origin from stretching the joint rectangle.
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int left = std::min(a.x0, b.x0), top = std::min(a.y0, b.y0);
  // The rectangle also spans any gap: columns 0 to 3 and 5 to 6 give width 7, with column 4 blank.
  Dots out = blank(left, top, std::max(a.x1(), b.x1()) - left, std::max(a.y1(), b.y1()) - top);
  for (int y = out.y0; y < out.y1(); ++y) {
    for (int x = out.x0; x < out.x1(); ++x) {
      if (a.at(x, y) || b.at(x, y)) set(out, x, y);
    }
  }
  return out;
}

Dots without(const Dots& a, const Dots& b) {
  Dots out = a;
  for (int y = a.y0; y < a.y1(); ++y) {
    for (int x = a.x0; x < a.x1(); ++x) {
      // Outside b's rectangle at() is false, so a's dots there stay.
      if (b.at(x, y)) out.ink[static_cast<size_t>((y - a.y0) * a.width + (x - a.x0))] = 0;
    }
  }
  return cropped(out);
}

}  // namespace printfont

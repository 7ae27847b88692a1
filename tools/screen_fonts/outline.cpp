// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/screen_fonts/outline.h"

#include <algorithm>

#include "tools/font_outline/face.h"

namespace fontgen {

namespace {

// Curves are cut into this many straight pieces.
constexpr int kCurveSteps = 10;

}  // namespace

// Keeps the outline library's face type out of the header, so users of Typeface do not depend on
// it.
struct Typeface::Impl {
  explicit Impl(const std::string& path) : face(path) {}
  fontoutline::Face face;
};

// A face that can't be opened is reported through ok(), which callers test before using the rest.
Typeface::Typeface(const std::string& path) : impl_(std::make_unique<Impl>(path)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
Typeface::~Typeface() = default;

bool Typeface::ok() const {
  return impl_->face.ok();
}

std::string Typeface::name() const {
  return impl_->face.name();
}

std::vector<ContourF> Typeface::contours(unsigned codepoint, int embolden) const {
  std::vector<fontoutline::Contour> outline;
  int advance = 0;
  // The advance is required by the call but dropped; glyph widths come from the glyph lists.
  if (!impl_->face.outline(codepoint, kCurveSteps, embolden, outline, advance)) return {};
  std::vector<ContourF> contours;
  for (const fontoutline::Contour& c : outline) {
    ContourF contour;
    for (const fontoutline::Point& p : c) contour.push_back({p.x, p.y});
    // Contours come back closed: drop the repeated first point.
    if (contour.size() > 1 && contour.front().x == contour.back().x &&
        contour.front().y == contour.back().y) {
      contour.pop_back();
    }
    // Fewer than three distinct corners enclose no area. A closed A, B, A shrinks to two points
    // above and is dropped here.
    if (contour.size() >= 3) contours.push_back(std::move(contour));
  }
  return contours;
}

OutlineBox box_of(const std::vector<ContourF>& contours) {
  // Starts inverted so the first point sets all four sides. Without points it stays inverted, with
  // minima at 1e9 and maxima at -1e9.
  OutlineBox box{1e9, -1e9, 1e9, -1e9};
  for (const ContourF& c : contours) {
    for (const PointF& p : c) {
      box.x_min = std::min(box.x_min, p.x);
      box.x_max = std::max(box.x_max, p.x);
      box.y_min = std::min(box.y_min, p.y);
      box.y_max = std::max(box.y_max, p.y);
    }
  }
  return box;
}

}  // namespace fontgen

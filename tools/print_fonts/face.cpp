// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/print_fonts/face.h"


namespace printfont {

namespace {

// Curves are cut into this many straight pieces: at 300 dots per inch a
// piece of the longest curve is well under a dot.
constexpr int kCurveSteps = 16;

}  // namespace

struct Face::Impl {
  explicit Impl(const std::string& path) : face(path) {}
  fontoutline::Face face;
};

Face::Face(const std::string& path) : impl_(std::make_unique<Impl>(path)) {}

Face::~Face() = default;

bool Face::ok() const {
  return impl_->face.ok();
}

std::string Face::name() const {
  return impl_->face.name();
}

int Face::units_per_em() const {
  return impl_->face.units_per_em();
}

bool Face::outline(unsigned codepoint, std::vector<Contour>& contours, int& advance) const {
  std::vector<Contour> all;
  if (!impl_->face.outline(codepoint, kCurveSteps, 0, all, advance)) {
    contours.clear();
    return false;
  }
  contours.clear();
  for (Contour& c : all) {
    if (c.size() >= 3) contours.push_back(std::move(c));
  }
  return true;
}

}  // namespace printfont

// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/screen_fonts/outline.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>

namespace fontgen {

struct Typeface::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

namespace {

constexpr int kCurveSteps = 10;

struct Flattener {
  std::vector<ContourF> contours;
  PointF last;
};

PointF to_point(const FT_Vector* v) {
  return {static_cast<double>(v->x), static_cast<double>(v->y)};
}

int move_to(const FT_Vector* to, void* user) {
  auto* f = static_cast<Flattener*>(user);
  f->contours.emplace_back();
  f->last = to_point(to);
  f->contours.back().push_back(f->last);
  return 0;
}

int line_to(const FT_Vector* to, void* user) {
  auto* f = static_cast<Flattener*>(user);
  f->last = to_point(to);
  f->contours.back().push_back(f->last);
  return 0;
}

int conic_to(const FT_Vector* control, const FT_Vector* to, void* user) {
  auto* f = static_cast<Flattener*>(user);
  const PointF p0 = f->last, p1 = to_point(control), p2 = to_point(to);
  for (int i = 1; i <= kCurveSteps; ++i) {
    const double t = static_cast<double>(i) / kCurveSteps, u = 1 - t;
    f->contours.back().push_back({u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x,
                                  u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
  }
  f->last = p2;
  return 0;
}

int cubic_to(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  auto* f = static_cast<Flattener*>(user);
  const PointF p0 = f->last, p1 = to_point(c1), p2 = to_point(c2), p3 = to_point(to);
  for (int i = 1; i <= kCurveSteps; ++i) {
    const double t = static_cast<double>(i) / kCurveSteps, u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    f->contours.back().push_back(
        {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
  }
  f->last = p3;
  return 0;
}

}  // namespace

Typeface::Typeface(const std::string& path) : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->library) != 0) return;
  if (FT_New_Face(impl_->library, path.c_str(), 0, &impl_->face) != 0) impl_->face = nullptr;
}

Typeface::~Typeface() {
  if (impl_->face) FT_Done_Face(impl_->face);
  if (impl_->library) FT_Done_FreeType(impl_->library);
}

bool Typeface::ok() const {
  return impl_->face != nullptr;
}

std::string Typeface::name() const {
  return std::string(impl_->face->family_name) + " " + impl_->face->style_name;
}

std::vector<ContourF> Typeface::contours(unsigned codepoint, int embolden) const {
  const FT_UInt index = FT_Get_Char_Index(impl_->face, codepoint);
  if (index == 0) return {};
  if (FT_Load_Glyph(impl_->face, index, FT_LOAD_NO_SCALE) != 0) return {};
  if (embolden > 0) FT_Outline_EmboldenXY(&impl_->face->glyph->outline, embolden, embolden);
  FT_Outline_Funcs funcs{};
  funcs.move_to = move_to;
  funcs.line_to = line_to;
  funcs.conic_to = conic_to;
  funcs.cubic_to = cubic_to;
  Flattener f;
  FT_Outline_Decompose(&impl_->face->glyph->outline, &funcs, &f);
  for (ContourF& c : f.contours) {
    // Contours come back closed: drop the repeated first point.
    if (c.size() > 1 && c.front().x == c.back().x && c.front().y == c.back().y) c.pop_back();
  }
  std::erase_if(f.contours, [](const ContourF& c) { return c.size() < 3; });
  return f.contours;
}

OutlineBox box_of(const std::vector<ContourF>& contours) {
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

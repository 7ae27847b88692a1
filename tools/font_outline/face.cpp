// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/font_outline/face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace fontoutline {

// Turns a character of a font file into polygons by way of FreeType. The constructor opens the
// library and the face, and ok() tells whether that worked; the other queries use the face
// unchecked, so callers must test ok() first. outline() loads a glyph unscaled and has FreeType
// walk it, calling the four callbacks below, which collect points in a Flattener passed as the
// user pointer.
struct Face::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

namespace {

struct Flattener {
  int curve_steps = 10;
  std::vector<Contour> contours;
  // The pen position: FreeType passes a callback no start point, so each one leaves its end here
  // for the next.
  Point last;
};

Point to_point(const FT_Vector* v) {
  return {static_cast<double>(v->x), static_cast<double>(v->y)};
}

int move_to(const FT_Vector* to, void* user) {
  auto* f = static_cast<Flattener*>(user);
  f->last = to_point(to);
  f->contours.push_back({f->last});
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
  const Point p0 = f->last, p1 = to_point(control), p2 = to_point(to);
  for (int i = 1; i <= f->curve_steps; ++i) {
    // t runs from 1/curve_steps to exactly 1, so the start point, already stored, is not repeated
    // and the curve ends on p2. With 2 steps the first point weighs p0, p1 and p2 by 0.25, 0.5 and
    // 0.25.
    const double t = static_cast<double>(i) / f->curve_steps, u = 1 - t;
    f->contours.back().push_back({u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x,
                                  u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
  }
  f->last = p2;
  return 0;
}

int cubic_to(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  auto* f = static_cast<Flattener*>(user);
  const Point p0 = f->last, p1 = to_point(c1), p2 = to_point(c2), p3 = to_point(to);
  for (int i = 1; i <= f->curve_steps; ++i) {
    const double t = static_cast<double>(i) / f->curve_steps, u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    f->contours.back().push_back(
        {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
  }
  f->last = p3;
  return 0;
}

}  // namespace

Face::Face(const std::string& path) : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->library) != 0) return;
  if (FT_New_Face(impl_->library, path.c_str(), 0, &impl_->face) != 0) impl_->face = nullptr;
}

Face::~Face() {
  // The face goes first, because closing the library frees the faces it still owns.
  if (impl_->face) FT_Done_Face(impl_->face);
  if (impl_->library) FT_Done_FreeType(impl_->library);
}

bool Face::ok() const {
  return impl_->face != nullptr;
}

std::string Face::name() const {
  return std::string(impl_->face->family_name) + " " + impl_->face->style_name;
}

int Face::units_per_em() const {
  return impl_->face->units_per_EM;
}

bool Face::outline(unsigned codepoint, int curve_steps, int embolden,
                   std::vector<Contour>& contours, int& advance) const {
  contours.clear();
  const FT_UInt index = FT_Get_Char_Index(impl_->face, codepoint);
  // Index 0 is FreeType's missing glyph; on this return contours is empty and advance keeps its
  // old value.
  if (index == 0) return false;
  if (FT_Load_Glyph(impl_->face, index, FT_LOAD_NO_SCALE) != 0) return false;
  advance = static_cast<int>(impl_->face->glyph->advance.x);
  // This alters the outline in the face's glyph slot, which the next load replaces, so thickening
  // does not add up between calls.
  if (embolden > 0) FT_Outline_EmboldenXY(&impl_->face->glyph->outline, embolden, embolden);
  FT_Outline_Funcs funcs{};
  funcs.move_to = move_to;
  funcs.line_to = line_to;
  funcs.conic_to = conic_to;
  funcs.cubic_to = cubic_to;
  Flattener f;
  f.curve_steps = curve_steps;
  FT_Outline_Decompose(&impl_->face->glyph->outline, &funcs, &f);
  contours = std::move(f.contours);
  return true;
}

}  // namespace fontoutline

// SPDX-License-Identifier: GPL-2.0-or-later
// A typeface read through FreeType: the outlines of its characters,
// flattened to polygons in the face's own units (y upward).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/font_outline/face.h"

namespace printfont {

using Point = fontoutline::Point;
using Contour = fontoutline::Contour;

class Face {
 public:
  explicit Face(const std::string& path);
  ~Face();
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  bool ok() const;
  std::string name() const;
  int units_per_em() const;
  // The contours and advance of a character; false if the face lacks it.
  bool outline(unsigned codepoint, std::vector<Contour>& contours, int& advance) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace printfont

// SPDX-License-Identifier: GPL-2.0-or-later
// A typeface read through FreeType: the outlines of its characters,
// flattened to polygons in the face's own units (y upward), for the tools
// that make the screen and print fonts.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace fontoutline {

struct Point {
  double x = 0, y = 0;
};
// As FreeType gives it: a closed contour may repeat its first point last.
using Contour = std::vector<Point>;

class Face {
 public:
  explicit Face(const std::string& path);
  ~Face();
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  bool ok() const;
  std::string name() const;
  int units_per_em() const;
  // The contours and advance width of a character, each curve cut into
  // curve_steps straight pieces and the strokes thickened by embolden face
  // units; false when the face lacks the character.
  bool outline(unsigned codepoint, int curve_steps, int embolden, std::vector<Contour>& contours,
               int& advance) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fontoutline

// SPDX-License-Identifier: GPL-2.0-or-later
// Outlines of a typeface through FreeType, flattened to contours in the
// face's own units (y upward).
#pragma once

#include <memory>
#include <string>

#include "tools/screen_fonts/geometry.h"

namespace fontgen {

struct OutlineBox {
  double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
};

class Typeface {
 public:
  explicit Typeface(const std::string& path);
  ~Typeface();
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  bool ok() const;
  std::string name() const;
  // The flattened contours of a character, its strokes thickened by
  // embolden face units; empty if the face lacks it.
  std::vector<ContourF> contours(unsigned codepoint, int embolden = 0) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

OutlineBox box_of(const std::vector<ContourF>& contours);

}  // namespace fontgen

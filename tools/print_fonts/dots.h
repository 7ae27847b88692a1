// SPDX-License-Identifier: GPL-2.0-or-later
// A glyph's dots in printer coordinates: x in dots right of the pen, y in
// rows below the baseline (negative above it).
#pragma once

#include <cstdint>
#include <vector>

#include "tools/print_fonts/face.h"

namespace printfont {

struct Dots {
  int x0 = 0, y0 = 0;  // the position of the first column and row
  int width = 0, height = 0;
  std::vector<uint8_t> ink;  // one byte per dot, row by row

  bool empty() const { return width == 0 || height == 0; }
  int x1() const { return x0 + width; }  // one past the last column
  int y1() const { return y0 + height; }
  bool at(int x, int y) const {
    return x >= x0 && x < x1() && y >= y0 && y < y1() &&
           ink[static_cast<size_t>((y - y0) * width + (x - x0))];
  }
};

// Dots per face unit across and down, at a size and resolution.
struct Scale {
  double x, y;
};

// The contours filled by the non-zero rule, each dot inked when at least
// half of it is covered; cropped to the ink.
Dots rasterize(const std::vector<Contour>& contours, Scale scale);

Dots cropped(const Dots& dots);
Dots shifted(const Dots& dots, int dx, int dy);
// Every dot inked in either.
Dots united(const Dots& a, const Dots& b);
// Every dot of a not inked in b.
Dots without(const Dots& a, const Dots& b);

}  // namespace printfont

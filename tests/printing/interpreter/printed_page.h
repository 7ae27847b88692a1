// SPDX-License-Identifier: GPL-2.0-or-later
// A printed sheet of letter paper as the test interpreters paint it: one
// byte a dot (0 paper, 1 ink) at a square resolution.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace page_test {

struct Page {
  int dpi = 0;
  int width = 0, height = 0;  // 8.5 x 11 inches at dpi
  std::vector<uint8_t> ink;

  explicit Page(int dots_per_inch = 300)
      : dpi(dots_per_inch),
        width(dots_per_inch * 17 / 2),
        height(dots_per_inch * 11),
        ink(static_cast<size_t>(width) * height, 0) {}
  bool at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && ink[static_cast<size_t>(y) * width + x];
  }
  // False when the dot lies off the paper.
  bool paint(int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    ink[static_cast<size_t>(y) * width + x] = 1;
    return true;
  }
  long ink_dots() const;
};

// The dots inked on one page and not on the other; -1 for pages of
// different sizes.
long differing_dots(const Page& a, const Page& b);

// A piece of a page (the paper's size is not kept).
Page cropped(const Page& page, int x, int y, int width, int height);

// The share of each cell of factor x factor dots that is inked, 0 to 255.
struct Coverage {
  int width = 0, height = 0;
  std::vector<uint8_t> level;
  uint8_t at(int x, int y) const { return level[static_cast<size_t>(y) * width + x]; }
};
Coverage coverage(const Page& page, int factor);

// The page as an indexed PNG (0 white, 1 black), or its coverage at a
// factor as grey levels; false when the file cannot be written.
bool write_page_png(const Page& page, const std::string& path);
bool write_coverage_png(const Coverage& cover, const std::string& path);

// The rows and columns that hold ink, with the ink in each band of rows.
struct InkBox {
  int left = -1, top = -1, right = -1, bottom = -1;  // inclusive; -1 when none
  long dots = 0;
  bool empty() const { return dots == 0; }
};
InkBox ink_box(const Page& page, int top, int bottom);

}  // namespace page_test

// SPDX-License-Identifier: GPL-2.0-or-later
// What the help viewer's tests share: help files written from lines, and
// screenshots compared by region.
#pragma once

#include <string>
#include <vector>

#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"

namespace help_test {

// The lines joined with CR LF, each line ended, as KAVIRON.HLP in dir.
inline void write_help_file(const std::string& dir, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  harness::write_text_file(dir + "KAVIRON.HLP", text);
}

// The VGA screen's help window and its text area.
constexpr int kWindowLeft = 83, kWindowTop = 113, kWindowRight = 555, kWindowBottom = 365;
constexpr int kTextLeft = 99, kTextTop = 125, kTextRight = 539, kLineHeight = 12;
constexpr int kTextBottom = kTextTop + 19 * kLineHeight - 1;

struct Shot {
  harness::IndexedImage image;
  bool read(const std::string& path) { return harness::read_indexed_png(path, image); }
  int at(int x, int y) const {
    return static_cast<uint8_t>(image.pixels[static_cast<size_t>(y) * image.width + x]);
  }
  // The rectangle's pixels, row by row.
  std::string region(int x0, int y0, int x1, int y1) const {
    std::string pixels;
    for (int y = y0; y <= y1; ++y) {
      pixels.append(image.pixels, static_cast<size_t>(y) * image.width + x0, x1 - x0 + 1);
    }
    return pixels;
  }
  // How many pixels of colour lie in the rectangle.
  int count(int color, int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) n += at(x, y) == color;
    }
    return n;
  }
  // The band of text row `row` of the help window.
  int count_in_row(int color, int row) const {
    const int y = kTextTop + row * kLineHeight;
    return count(color, kTextLeft, y, kTextRight, y + kLineHeight - 1);
  }
  std::string text_area() const { return region(kTextLeft, kTextTop, kTextRight, kTextBottom); }
};

inline Shot shot_of(const std::string& path) {
  Shot shot;
  shot.read(path);
  return shot;
}

}  // namespace help_test

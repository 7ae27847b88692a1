// SPDX-License-Identifier: GPL-2.0-or-later
// Moving a block of the screen down by one pixel row.
#include <algorithm>
#include <cstring>

#include "display/kit_state.h"

namespace kit {

using detail::abs_x;
using detail::abs_y;

void copy_rows_down(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  platform::Frame& f = platform::frame();
  const int x0 = std::max(abs_x(left), 0), x1 = std::min(abs_x(right), f.width - 1);
  // Row y goes to row y + 1, which must lie on the screen.
  const int y0 = std::max(abs_y(top), 0), y1 = std::min(abs_y(bottom), f.height - 2);
  if (x0 > x1 || y0 > y1) return;
  const size_t width = static_cast<size_t>(x1 - x0 + 1);
  for (int y = y1; y >= y0; --y) {
    std::memcpy(&f.pixels[(y + 1) * f.width + x0], &f.pixels[y * f.width + x0], width);
  }
  platform::frame_changed();
}

}  // namespace kit

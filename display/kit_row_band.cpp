// SPDX-License-Identifier: GPL-2.0-or-later
// Moving a band of rows of a column range by several pixel rows at once.
#include <algorithm>
#include <cstring>

#include "display/kit_state.h"
#include "display/row_band.h"

namespace kit {

using detail::abs_x;
using detail::abs_y;

void move_row_band(int left, int top, int right, int bottom, int dy) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (dy == 0) return;
  platform::Frame& f = platform::frame();
  const int x0 = std::max(abs_x(left), 0), x1 = std::min(abs_x(right), f.width - 1);
  // Only the rows that come from the screen and land on it are moved.
  const int y0 = std::max({abs_y(top), 0, -dy}),
            y1 = std::min({abs_y(bottom), f.height - 1, f.height - 1 - dy});
  if (x0 > x1 || y0 > y1) return;
  const size_t width = static_cast<size_t>(x1 - x0 + 1);
  // Down: the lowest row first, so no row is overwritten before it moves.
  if (dy > 0) {
    for (int y = y1; y >= y0; --y) {
      std::memcpy(&f.pixels[(y + dy) * f.width + x0], &f.pixels[y * f.width + x0], width);
    }
  } else {
    for (int y = y0; y <= y1; ++y) {
      std::memcpy(&f.pixels[(y + dy) * f.width + x0], &f.pixels[y * f.width + x0], width);
    }
  }
  platform::frame_changed(y0 + dy, y1 + dy);
}

}  // namespace kit

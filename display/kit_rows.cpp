// SPDX-License-Identifier: GPL-2.0-or-later
// Moving and clearing bands of whole pixel rows.
#include <algorithm>
#include <cstring>

#include "display/kit_state.h"
#include "display/row_band.h"

namespace kit {

void copy_pixel_rows(int from_y, int to_y, int count) {
  platform::Frame& f = platform::frame();
  // Rows that would come from or go to outside the screen are dropped from
  // both ends of the band, so the rows that remain line up.
  if (from_y < 0 || to_y < 0) {
    const int skip = -std::min(from_y, to_y);
    from_y += skip;
    to_y += skip;
    count -= skip;
  }
  count = std::min(count, f.height - std::max(from_y, to_y));
  if (count <= 0 || from_y == to_y) return;
  std::memmove(f.pixels + static_cast<size_t>(to_y) * f.width,
               f.pixels + static_cast<size_t>(from_y) * f.width,
               static_cast<size_t>(count) * f.width);
  platform::frame_changed(to_y, to_y + count - 1);
}

void clear_pixel_rows(int y, int count) {
  platform::Frame& f = platform::frame();
  if (y < 0) {
    count += y;
    y = 0;
  }
  count = std::min(count, f.height - y);
  if (count <= 0) return;
  std::memset(f.pixels + static_cast<size_t>(y) * f.width, 0, static_cast<size_t>(count) * f.width);
  platform::frame_changed(y, y + count - 1);
}

}  // namespace kit

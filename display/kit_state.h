// SPDX-License-Identifier: GPL-2.0-or-later
// The kit's state, shared by the files that implement the kit. Not for use
// outside display/kit_*.cpp.
#pragma once

#include "display/kit.h"
#include "platform/platform.h"

namespace kit::detail {

struct KitState {
  bool open = false;
  bool ega = false;  // the 640 x 350 screen is open
  int result = kOk;
  int color = 15;
  int fill_color = 15;
  int fill_pattern = kSolidFill;
  int write_mode = kCopyMode;
  ViewSettings view;
  int x = 0, y = 0;  // current position, viewport-relative
  int aspect_x = 10000, aspect_y = 10000;
  TextSettings text;
};

KitState& state();

inline int screen_width() {
  return platform::frame().width;
}
inline int screen_height() {
  return platform::frame().height;
}

// Puts one pixel at absolute screen coordinates, honouring the viewport clip
// and the screen edges; exclusive-or when xor_mode is set.
inline void plot_absolute(int ax, int ay, int color, bool xor_mode = false) {
  const KitState& s = state();
  if (s.view.clip &&
      (ax < s.view.left || ax > s.view.right || ay < s.view.top || ay > s.view.bottom)) {
    return;
  }
  platform::Frame& f = platform::frame();
  if (ax < 0 || ay < 0 || ax >= f.width || ay >= f.height) return;
  uint8_t& p = f.pixels[ay * f.width + ax];
  p = static_cast<uint8_t>(xor_mode ? (p ^ color) & 15 : color & 15);
}

// Viewport-relative to absolute.
inline int abs_x(int x) {
  return x + state().view.left;
}
inline int abs_y(int y) {
  return y + state().view.top;
}

// Fills absolute row y from x0 to x1 (inclusive, clipped) in colour.
void fill_row_absolute(int y, int x0, int x1, int color);

// The vertical radius that goes with a horizontal one on the current screen.
int vertical_radius(int radius);

}  // namespace kit::detail

// SPDX-License-Identifier: GPL-2.0-or-later
// The kit's state, shared by the files that implement the kit. Not for use
// outside display/kit_*.cpp.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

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
  platform::frame_changed(ay, ay);
}

// The pixels a shape may touch, found once for the whole shape: the screen
// and, while the viewport clips, the viewport. put and fill do what
// plot_absolute and fill_row_absolute do, without looking the screen and the
// clip up again for every pixel.
class PixelTarget {
 public:
  PixelTarget(int color, bool xor_mode = false) : color_(color), xor_mode_(xor_mode) {
    const KitState& s = state();
    platform::Frame& f = platform::frame();
    pixels_ = f.pixels;
    width_ = f.width;
    right_ = f.width - 1;
    bottom_ = f.height - 1;
    if (s.view.clip) {
      left_ = std::max(left_, s.view.left);
      top_ = std::max(top_, s.view.top);
      right_ = std::min(right_, s.view.right);
      bottom_ = std::min(bottom_, s.view.bottom);
    }
  }
  // The rows written are the frame's changed rows.
  ~PixelTarget() {
    if (written_top_ <= written_bottom_) platform::frame_changed(written_top_, written_bottom_);
  }
  PixelTarget(const PixelTarget&) = delete;
  PixelTarget& operator=(const PixelTarget&) = delete;

  void put(int ax, int ay) const {
    if (ax < left_ || ax > right_ || ay < top_ || ay > bottom_) return;
    wrote(ay);
    uint8_t& p = pixels_[ay * width_ + ax];
    p = static_cast<uint8_t>(xor_mode_ ? (p ^ color_) & 15 : color_ & 15);
  }
  bool exclusive_or() const { return xor_mode_; }
  // Row ay from ax0 to ax1 (inclusive) in the colour, never exclusive-or.
  void fill(int ay, int ax0, int ax1) const {
    if (ay < top_ || ay > bottom_) return;
    ax0 = std::max(ax0, left_);
    ax1 = std::min(ax1, right_);
    if (ax0 > ax1) return;
    wrote(ay);
    uint8_t* p = pixels_ + ay * width_ + ax0;
    const int count = ax1 - ax0 + 1;
    const auto value = static_cast<uint8_t>(color_ & 15);
    // Most runs (of a character, a glyph's row) are a few pixels long.
    if (count > 16) return static_cast<void>(std::memset(p, value, static_cast<size_t>(count)));
    for (int i = 0; i < count; ++i) p[i] = value;
  }

 private:
  void wrote(int ay) const {
    written_top_ = std::min(written_top_, ay);
    written_bottom_ = std::max(written_bottom_, ay);
  }

  uint8_t* pixels_ = nullptr;
  int width_ = 0;
  mutable int written_top_ = INT32_MAX, written_bottom_ = -1;
  int left_ = 0, top_ = 0, right_ = -1, bottom_ = -1;
  int color_;
  bool xor_mode_;
};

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

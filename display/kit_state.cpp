// SPDX-License-Identifier: GPL-2.0-or-later
// Kit set-up, screen extent, drawing state and the viewport.
#include <algorithm>
#include <cstring>

#include "display/kit_state.h"

namespace kit {
namespace detail {

// Owns the single KitState that the kit's functions share, created on first use, and the calls
// that set it up, read it and change it. initgraph opens the display and replaces the whole state
// with defaults, so colours, styles and viewport have to be set after it. The viewport is stored
// in absolute pixels, while the current position is relative to it and returns to (0, 0) when the
// viewport is set or cleared. The pixels and the background colour live in the platform frame
// instead.
KitState& state() {
  static KitState s;
  return s;
}

void fill_row_absolute(int y, int x0, int x1, int color) {
  PixelTarget(color).fill(y, x0, x1);
}

// Multiplies before dividing, so the ratio is not lost to integer division. A radius of 100 gives
// 100 * 7750 / 10000 = 77 on the EGA screen, cut down from 77.5, and stays 100 on VGA.
int vertical_radius(int radius) {
  return static_cast<int>(static_cast<long>(radius) * state().aspect_x / state().aspect_y);
}

}  // namespace detail

using detail::state;

int register_linked_fonts() {
  return 0;
}

// Accepts kDetect with whatever mode, or kEga together with kEgaHi. On failure driver, mode and
// the earlier state are kept and only the result changes.
void initgraph(int& driver, int& mode) {
  detail::KitState& s = state();
  const bool ega = driver == kEga && mode == kEgaHi;
  const int height = ega ? platform::kEgaHeight : platform::kVgaHeight;
  if (driver != kDetect && !ega) {
    s.result = kNotDetected;
    return;
  }
  if (!platform::open_display(height)) {
    s.result = kNotDetected;
    return;
  }
  driver = ega ? kEga : kVga;
  mode = ega ? kEgaHi : kVgaHi;
  // This wipes every field, an earlier error result included, so it has to come before the
  // assignments below.
  s = detail::KitState{};
  s.open = true;
  s.ega = ega;
  s.view = {0, 0, platform::kScreenWidth - 1, height - 1, true};
  // An EGA pixel is taller than it is wide: circles are squashed to look round.
  s.aspect_x = ega ? 7750 : 10000;
}

void getaspectratio(int& x_aspect, int& y_aspect) {
  x_aspect = state().aspect_x;
  y_aspect = state().aspect_y;
}

// Reading the result also clears it: a second call returns kOk until another failure.
int graphresult() {
  const int result = state().result;
  state().result = kOk;
  return result;
}

void closegraph() {
  if (state().open) platform::close_display();
  state().open = false;
}

// Touches the state only and closes no display. Since open becomes false, a closegraph after it
// does nothing to the display; call closegraph first.
void reset() {
  state() = detail::KitState{};
}

int getmaxx() {
  return detail::screen_width() - 1;
}
int getmaxy() {
  return detail::screen_height() - 1;
}

bool ega_mode() {
  return state().ega;
}

void setcolor(int color) {
  state().color = color & 15;
}
int getcolor() {
  return state().color;
}

// Recolours what index 0 shows without changing a pixel.
void setbkcolor(int color) {
  platform::frame().background = static_cast<uint8_t>(color & 15);
  platform::frame_changed();
}
int getbkcolor() {
  return platform::frame().background;
}

void setfillstyle(int pattern, int color) {
  state().fill_pattern = pattern;
  state().fill_color = color & 15;
}
int getfillcolor() {
  return state().fill_color;
}

void setwritemode(int mode) {
  state().write_mode = mode == kXorMode ? kXorMode : kCopyMode;
}

// The left and top edges are clamped first because they are the lower limits for right and bottom.
// The viewport is thus at least one pixel in size and on the screen: on a 640-pixel row, left 700
// and right 10 both become 639. clearviewport depends on this, as it writes rows without bounds
// checks.
void setviewport(int left, int top, int right, int bottom, bool clip) {
  detail::KitState& s = state();
  const int max_x = getmaxx(), max_y = getmaxy();
  left = std::clamp(left, 0, max_x);
  top = std::clamp(top, 0, max_y);
  right = std::clamp(right, left, max_x);
  bottom = std::clamp(bottom, top, max_y);
  s.view = {left, top, right, bottom, clip};
  s.x = s.y = 0;
}

ViewSettings getviewsettings() {
  return state().view;
}

void clearviewport() {
  const ViewSettings v = state().view;
  platform::Frame& f = platform::frame();
  for (int y = v.top; y <= v.bottom; ++y) {
    std::memset(f.pixels + y * f.width + v.left, 0, static_cast<size_t>(v.right - v.left + 1));
  }
  state().x = state().y = 0;
  platform::frame_changed(v.top, v.bottom);
}

void cleardevice() {
  platform::Frame& f = platform::frame();
  std::memset(f.pixels, 0, sizeof f.pixels);
  state().x = state().y = 0;
  platform::frame_changed();
}

void moveto(int x, int y) {
  state().x = x;
  state().y = y;
}
int getx() {
  return state().x;
}
int gety() {
  return state().y;
}

}  // namespace kit

// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/window_geometry.h"

#include <algorithm>

namespace platform {
namespace {

// Room left on the desktop for the window's frame and title bar.
constexpr int kFrameAllowanceWidthPx = 16;
constexpr int kFrameAllowanceHeightPx = 64;

}  // namespace

int window_scale_for_desktop(int desktop_width_px, int desktop_height_px) {
  // A 1920 x 1080 desktop gives 1904 / 640 = 2 across and 1016 / 480 = 2 down.
  const int across = (desktop_width_px - kFrameAllowanceWidthPx) / kPictureWidth;
  const int down = (desktop_height_px - kFrameAllowanceHeightPx) / kPictureHeight;
  return std::max(1, std::min(across, down));
}

PixelRect picture_rect(int output_width_px, int output_height_px) {
  const int factor = std::min(output_width_px / kPictureWidth, output_height_px / kPictureHeight);
  PixelRect rect;
  if (factor >= 1) {
    rect.width = kPictureWidth * factor;
    rect.height = kPictureHeight * factor;
  } else if (output_width_px * kPictureHeight <= output_height_px * kPictureWidth) {
    // The width is the tighter limit: a 320 x 480 area gets a 320 x 240 picture. A negative size
    // counts as 0.
    rect.width = std::max(0, output_width_px);
    rect.height = rect.width * kPictureHeight / kPictureWidth;
  } else {
    rect.height = std::max(0, output_height_px);
    rect.width = rect.height * kPictureWidth / kPictureHeight;
  }
  // Equal bars on both sides: 1920 x 1080 holds 1280 x 960 at x 320, y 60. An odd spare pixel goes
  // to the right or bottom.
  rect.x = (output_width_px - rect.width) / 2;
  rect.y = (output_height_px - rect.height) / 2;
  return rect;
}

}  // namespace platform

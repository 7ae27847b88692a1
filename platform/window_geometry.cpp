// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/window_geometry.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

// Room left on the desktop's usable area for the window's title bar. The
// sides' borders are a pixel or two, or none: a picture as wide as the
// desktop fits (2x on a desktop 1280 wide).
constexpr int kFrameAllowanceHeightPx = 64;

}  // namespace

int window_scale_for_desktop(int desktop_width_px, int desktop_height_px) {
  const int across = desktop_width_px / kPictureWidth;
  const int down = (desktop_height_px - kFrameAllowanceHeightPx) / kPictureHeight;
  return std::max(1, std::min(across, down));
}

PixelRect picture_rect(int output_width_px, int output_height_px) {
  PixelRect rect;
  const int64_t width = std::max(0, output_width_px), height = std::max(0, output_height_px);
  if (width * kPictureHeight <= height * kPictureWidth) {
    rect.width = static_cast<int>(width);
    rect.height = static_cast<int>(width * kPictureHeight / kPictureWidth);
  } else {
    rect.height = static_cast<int>(height);
    rect.width = static_cast<int>(height * kPictureWidth / kPictureHeight);
  }
  rect.x = (static_cast<int>(width) - rect.width) / 2;
  rect.y = (static_cast<int>(height) - rect.height) / 2;
  return rect;
}

}  // namespace platform

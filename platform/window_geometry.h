// SPDX-License-Identifier: GPL-2.0-or-later
// Where the screen picture goes in the window. The picture always has the
// 4:3 shape of a monitor: the 640 x 480 screen, and the 640 x 350 EGA screen
// stretched to the same shape, as a monitor of its day showed it. It fills
// the window (or the screen) as far as that shape allows, at any size.
#pragma once

namespace platform {

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 480;

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// The largest whole factor at which the picture, with room for the window's
// title bar, fits a desktop area of the given size; at least 1.
int window_scale_for_desktop(int desktop_width_px, int desktop_height_px);

// The picture's place in an output area: as large as the area allows in the
// 4:3 shape, centred between black bars.
PixelRect picture_rect(int output_width_px, int output_height_px);

}  // namespace platform

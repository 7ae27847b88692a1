// SPDX-License-Identifier: GPL-2.0-or-later
// Where the screen picture goes in the window. The picture always has the
// 4:3 shape of a monitor: the 640 x 480 screen at a whole factor, and the
// 640 x 350 EGA screen stretched to the same 640 x 480 shape, as a monitor
// of its day showed it.
#pragma once

namespace platform {

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 480;

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// The largest whole factor at which the picture, with room for the window's
// frame and title bar, fits a desktop area of the given size; at least 1.
int window_scale_for_desktop(int desktop_width_px, int desktop_height_px);

// The picture's place in an output area: the largest whole factor that fits,
// centred. An area smaller than the picture gets it shrunk to fit, keeping
// its shape.
PixelRect picture_rect(int output_width_px, int output_height_px);

}  // namespace platform

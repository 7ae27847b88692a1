// SPDX-License-Identifier: GPL-2.0-or-later
// The window's size on a desktop and the picture's place in the window.
#include "platform/window_geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowGeometry, TheLargestWholeFactorThatFitsWithItsTitleBar) {
  const struct {
    int width, height, scale;
  } desktops[] = {
      {1920, 1080, 2},                  // 960 rows and a title bar fit in 1080
      {1920, 1040, 2},                  // a task bar taken off
      {1280, 1024, 2},                  // as wide as the desktop
      {1366, 768, 1},  {1600, 900, 1},  // 960 rows do not fit: larger in full screen
      {2560, 1440, 2}, {3840, 2160, 4},
      {800, 600, 1},   {320, 200, 1},  // smaller than the picture: still 1
  };
  for (const auto& d : desktops) {
    EXPECT_EQ(platform::window_scale_for_desktop(d.width, d.height), d.scale)
        << d.width << "x" << d.height;
  }
}

TEST(WindowGeometry, ThePictureFillsTheAreaInItsShapeCentred) {
  const struct {
    int width, height;
    platform::PixelRect rect;
  } outputs[] = {
      {640, 480, {0, 0, 640, 480}},
      {1280, 960, {0, 0, 1280, 960}},      // whole factors where they fit exactly
      {1920, 1080, {240, 0, 1440, 1080}},  // full screen on wide monitors
      {1366, 768, {171, 0, 1024, 768}},
      {1600, 900, {200, 0, 1200, 900}},
      {1280, 1024, {0, 32, 1280, 960}},
      {1300, 1000, {0, 12, 1300, 975}},  // a resized window
      {700, 2000, {0, 737, 700, 525}},
      {320, 480, {0, 120, 320, 240}},  // smaller than the screen, shape kept
      {640, 240, {160, 0, 320, 240}},
      {0, 0, {0, 0, 0, 0}},
  };
  for (const auto& o : outputs) {
    const platform::PixelRect r = platform::picture_rect(o.width, o.height);
    EXPECT_EQ(r.x, o.rect.x) << o.width << "x" << o.height;
    EXPECT_EQ(r.y, o.rect.y) << o.width << "x" << o.height;
    EXPECT_EQ(r.width, o.rect.width) << o.width << "x" << o.height;
    EXPECT_EQ(r.height, o.rect.height) << o.width << "x" << o.height;
  }
}

}  // namespace

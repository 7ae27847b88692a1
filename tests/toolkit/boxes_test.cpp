// SPDX-License-Identifier: GPL-2.0-or-later
// The toolkit's geometry and its drawing primitives: the box-area clear with
// its corner masks, the rounded box, screen areas saved in the three modes and
// from the image pool.
#include <gtest/gtest.h>

#include <vector>

#include "display/kit.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/boxes.h"
#include "toolkit/toolkit_style.h"

namespace {

using toolkit::geometry;
using toolkit_test::paint_screen;
using toolkit_test::ToolkitScreen;

TEST(ToolkitGeometry, VgaAndEgaValues) {
  struct Case {
    bool ega;
    int h, r, p, g, s, dx, dy;
  };
  for (const Case& c : {Case{false, 36, 9, 5, 8, 11, 45, 45}, Case{true, 32, 8, 5, 5, 8, 45, 32}}) {
    ToolkitScreen screen(c.ega);
    EXPECT_EQ(geometry.item_height, c.h);
    EXPECT_EQ(geometry.corner_radius, c.r);
    EXPECT_EQ(geometry.side_pad, c.p);
    EXPECT_EQ(geometry.gap, c.g);
    EXPECT_EQ(geometry.shadow_depth, c.s);
    EXPECT_EQ(geometry.cascade_dx, c.dx);
    EXPECT_EQ(geometry.cascade_dy, c.dy);
    // The first menu to open adds one step and stands at the top-left corner.
    EXPECT_EQ(geometry.origin_x, -c.dx);
    EXPECT_EQ(geometry.origin_y, -c.dy);
  }
}

TEST(ClearBoxArea, RoundedKeepsTheCornersOutsideTheRounding) {
  ToolkitScreen screen;
  paint_screen(5);
  toolkit::clear_box_area({100, 100, 200, 160}, false);
  // Top-left mask row 0 keeps six pixels, row 5 one, row 6 none.
  EXPECT_EQ(screen.pixel(100, 100), 5);
  EXPECT_EQ(screen.pixel(105, 100), 5);
  EXPECT_EQ(screen.pixel(106, 100), 0);
  EXPECT_EQ(screen.pixel(100, 105), 5);
  EXPECT_EQ(screen.pixel(100, 106), 0);
  // Mirror images at the other corners.
  EXPECT_EQ(screen.pixel(200, 100), 5);
  EXPECT_EQ(screen.pixel(200, 160), 5);
  EXPECT_EQ(screen.pixel(100, 160), 5);
  EXPECT_EQ(screen.pixel(150, 130), 0);
  EXPECT_EQ(screen.pixel(150, 100), 0);
  // Nothing outside the box is touched.
  EXPECT_EQ(screen.pixel(99, 130), 5);
  EXPECT_EQ(screen.pixel(201, 130), 5);
  EXPECT_EQ(screen.pixel(150, 161), 5);
}

TEST(ClearBoxArea, WholeClearsTheCornersAndEgaSparesTheOuterRows) {
  {
    ToolkitScreen screen;
    paint_screen(5);
    toolkit::clear_box_area({100, 100, 200, 160}, true);
    EXPECT_EQ(screen.pixel(100, 100), 0);
    EXPECT_EQ(screen.pixel(200, 160), 0);
  }
  {
    ToolkitScreen screen(/*ega=*/true);
    paint_screen(5);
    toolkit::clear_box_area({100, 100, 200, 160}, true);
    EXPECT_EQ(screen.pixel(150, 100), 5);
    EXPECT_EQ(screen.pixel(150, 101), 0);
    EXPECT_EQ(screen.pixel(150, 159), 0);
    EXPECT_EQ(screen.pixel(150, 160), 5);
  }
}

TEST(ClearBoxArea, LeavesTheViewportAsItWas) {
  ToolkitScreen screen;
  kit::setviewport(10, 20, 300, 200, true);
  toolkit::clear_box_area({0, 0, 100, 100}, false);
  const kit::ViewSettings v = kit::getviewsettings();
  EXPECT_EQ(v.left, 10);
  EXPECT_EQ(v.top, 20);
  EXPECT_EQ(v.right, 300);
  EXPECT_EQ(v.bottom, 200);
}

TEST(DrawRoundedBox, OutlineAndFillStayInsideTheRoundedCorners) {
  ToolkitScreen screen;
  kit::setcolor(10);
  kit::setfillstyle(kit::kSolidFill, 2);
  toolkit::draw_rounded_box({100, 100, 200, 160}, 9, true);
  EXPECT_EQ(screen.pixel(150, 100), 10);  // top edge
  EXPECT_EQ(screen.pixel(100, 130), 10);  // left edge
  EXPECT_EQ(screen.pixel(200, 130), 10);  // right edge
  EXPECT_EQ(screen.pixel(150, 160), 10);  // bottom edge
  EXPECT_EQ(screen.pixel(150, 130), 2);   // inside
  EXPECT_EQ(screen.pixel(102, 102), 0);   // the corner is cut off
  EXPECT_EQ(screen.pixel(198, 158), 0);
}

TEST(DrawRoundedBox, EgaDrawsTheStraightEdgesOnePixelInside) {
  ToolkitScreen screen(/*ega=*/true);
  kit::setcolor(10);
  toolkit::draw_rounded_box({100, 100, 200, 160}, 8, false);
  EXPECT_EQ(screen.pixel(150, 100), 0);
  EXPECT_EQ(screen.pixel(150, 101), 10);
  EXPECT_EQ(screen.pixel(150, 159), 10);
  EXPECT_EQ(screen.pixel(150, 160), 0);
}

TEST(SaveScreenArea, TheThreeModesAndTheFreeMemoryRule) {
  ToolkitScreen screen;
  uint32_t size = 1;
  EXPECT_EQ(toolkit::save_screen_area({0, 0, 99, 49}, toolkit::SaveMode::kNone, size), nullptr);
  EXPECT_EQ(size, 0u);

  // Mode 1 needs more than 64512 bytes free; mode 2 saves whatever is free.
  platform::set_memory_budget(60000);
  EXPECT_EQ(toolkit::save_screen_area({0, 0, 99, 49}, toolkit::SaveMode::kWhenMemoryAllows, size),
            nullptr);
  void* forced = toolkit::save_screen_area({0, 0, 99, 49}, toolkit::SaveMode::kAlways, size);
  ASSERT_NE(forced, nullptr);
  EXPECT_EQ(size, kit::imagesize(0, 0, 99, 49));
  toolkit::release_screen_area(forced);

  platform::set_memory_budget(64512 + 1);
  void* saved =
      toolkit::save_screen_area({0, 0, 99, 49}, toolkit::SaveMode::kWhenMemoryAllows, size);
  EXPECT_NE(saved, nullptr);
  toolkit::release_screen_area(saved);

  // A save larger than all the memory there is fails, even in mode 2.
  platform::set_memory_budget(1000);
  EXPECT_EQ(toolkit::save_screen_area({0, 0, 99, 49}, toolkit::SaveMode::kAlways, size), nullptr);
}

TEST(SaveScreenArea, RestoresThePixelsItSaved) {
  ToolkitScreen screen;
  paint_screen(3);
  kit::putpixel(10, 10, 12);
  uint32_t size = 0;
  void* saved = toolkit::save_screen_area({5, 5, 30, 20}, toolkit::SaveMode::kAlways, size);
  ASSERT_NE(saved, nullptr);
  paint_screen(0);
  kit::putimage(5, 5, saved, kit::kCopyPut);
  toolkit::release_screen_area(saved);
  EXPECT_EQ(screen.pixel(10, 10), 12);
  EXPECT_EQ(screen.pixel(30, 20), 3);
  EXPECT_EQ(screen.pixel(31, 21), 0);
}

TEST(SaveScreenArea, ThePoolHandsOutItsBytesAndNeverMore) {
  ToolkitScreen screen;
  std::vector<uint8_t> pool(1000, 0xEE);
  toolkit::set_image_pool(pool.data(), 1000);
  toolkit::use_image_pool = true;
  const uint32_t one = kit::imagesize(0, 0, 19, 19);  // 204 bytes
  uint32_t size = 0;
  void* first = toolkit::save_screen_area({0, 0, 19, 19}, toolkit::SaveMode::kAlways, size);
  void* second = toolkit::save_screen_area({0, 0, 19, 19}, toolkit::SaveMode::kAlways, size);
  EXPECT_EQ(first, pool.data());
  EXPECT_EQ(second, pool.data() + one + 4);
  // An image that does not fit in what is left is not saved at all.
  EXPECT_EQ(toolkit::save_screen_area({0, 0, 99, 99}, toolkit::SaveMode::kAlways, size), nullptr);
  // Pool images are not heap blocks: giving them back does nothing.
  const long free_before = platform::free_memory_bytes();
  toolkit::release_screen_area(first);
  EXPECT_EQ(platform::free_memory_bytes(), free_before);
}

TEST(SaveScreenArea, AnImageFillingThePoolExactlyLeavesNothingForTheNext) {
  ToolkitScreen screen;
  const uint32_t one = kit::imagesize(0, 0, 19, 19);
  std::vector<uint8_t> pool(one + 8, 0);
  toolkit::set_image_pool(pool.data(), one);
  toolkit::use_image_pool = true;
  uint32_t size = 0;
  EXPECT_NE(toolkit::save_screen_area({0, 0, 19, 19}, toolkit::SaveMode::kAlways, size), nullptr);
  EXPECT_EQ(toolkit::save_screen_area({0, 0, 1, 1}, toolkit::SaveMode::kAlways, size), nullptr);
  EXPECT_EQ(pool[one], 0);  // nothing written past the pool
}

TEST(SaveScreenArea, AnEmptyPoolSavesNothing) {
  ToolkitScreen screen;
  toolkit::set_image_pool(nullptr, 15000);
  toolkit::use_image_pool = true;
  uint32_t size = 0;
  EXPECT_EQ(toolkit::save_screen_area({0, 0, 9, 9}, toolkit::SaveMode::kAlways, size), nullptr);
}

}  // namespace

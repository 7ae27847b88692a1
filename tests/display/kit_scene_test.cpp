// SPDX-License-Identifier: GPL-2.0-or-later
// A scene of every kit primitive, kept as a golden image.
#include <gtest/gtest.h>

#include <vector>

#include "display/kit.h"
#include "tests/harness/golden.h"
#include "tests/harness/headless_screen.h"
#include "tests/harness/program_run.h"

namespace {

// Keeps the shapes mostly apart so that a changed primitive can be told from the picture. The star
// is both drawn by fillpoly and the source of the three image copies.
void draw_scene() {
  kit::setcolor(15);
  kit::setfillstyle(kit::kSolidFill, 1);
  const kit::Point star[] = {{100, 20},  {120, 80}, {180, 80}, {130, 115}, {150, 175},
                             {100, 140}, {50, 175}, {70, 115}, {20, 80},   {80, 80}};
  kit::fillpoly(10, star);
  for (int i = 0; i < 16; ++i) {
    kit::setfillstyle(kit::kSolidFill, i);
    kit::bar(220 + i * 24, 20, 240 + i * 24, 60);
  }
  kit::setcolor(14);
  // The four quarters shrink as they go round, with radii 40, 31, 22 and 13, so each can be told
  // apart.
  for (int a = 0; a < 360; a += 90) kit::arc(300, 130, a, a + 90, 40 - a / 10);
  kit::setcolor(10);
  kit::setfillstyle(kit::kSolidFill, 2);
  kit::pieslice(450, 130, 0, 90, 40);
  kit::pieslice(450, 130, 180, 270, 30);
  kit::setcolor(12);
  kit::rectangle(520, 90, 620, 170);
  kit::line(520, 90, 620, 170);
  kit::setfillstyle(kit::kSolidFill, 13);
  // The rectangle's diagonal is also colour 12. At column 600 it lies near row 154, so the seed at
  // row 100 fills only the upper right triangle.
  kit::floodfill(600, 100, 12);
  std::vector<uint8_t> image(kit::imagesize(20, 20, 180, 175));
  kit::getimage(20, 20, 180, 175, image.data());
  kit::putimage(20, 200, image.data(), kit::kCopyPut);
  kit::putimage(220, 200, image.data(), kit::kNotPut);
  kit::setfillstyle(kit::kSolidFill, 6);
  kit::bar(420, 200, 600, 360);
  // Over the bar of colour 6 the star's fill shows as 1 ^ 6 = 7, its outline as 15 ^ 6 = 9 and its
  // background as 6.
  kit::putimage(420, 200, image.data(), kit::kXorPut);
}

TEST(KitScene, MatchesItsGoldenOnVgaAndEga) {
  // Each display has its own golden, since arcs are squashed on EGA.
  for (bool ega : {false, true}) {
    harness::HeadlessScreen screen(ega);
    draw_scene();
    const std::string name = ega ? "kit_scene_ega" : "kit_scene_vga";
    const std::string path = screen.save_png(harness::scratch_dir(name) + name + ".png");
    EXPECT_EQ(harness::compare_with_golden(path, name), "");
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// The screen drawn into the window's picture: colours through the palette
// with the background at index 0, whole-factor blocks, the EGA screen spread
// over the VGA shape, and partial updates that touch only their rows.
#include "platform/picture_scaler.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::Frame;

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kBlue = 0xFF0000AA;
constexpr uint32_t kRed = 0xFFAA0000;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kUntouched = 0x12345678;

struct Picture {
  int width, height;
  std::vector<uint32_t> pixels;
  Picture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, kUntouched) {}
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  platform::PictureRows draw(const Frame& frame, int first, int last) {
    uint32_t colours[16];
    platform::argb_colours(frame.background, colours);
    return platform::draw_picture_rows(frame, first, last, colours, width, height, pixels.data(),
                                       width * 4);
  }
};

TEST(PictureColours, IndexZeroShowsTheBackgroundAndTheOthersStay) {
  uint32_t colours[16];
  platform::argb_colours(4, colours);
  EXPECT_EQ(colours[0], kRed);
  EXPECT_EQ(colours[4], kRed);
  EXPECT_EQ(colours[1], kBlue);
  EXPECT_EQ(colours[6], 0xFFAA5500u) << "brown, not dark yellow";
  EXPECT_EQ(colours[15], kWhite);
  platform::argb_colours(0, colours);
  EXPECT_EQ(colours[0], kBlack);
}

TEST(PictureScaler, WholeFactorMakesBlocksOfEachPixel) {
  Frame frame;
  frame.pixels[0] = 15;               // top left
  frame.pixels[479 * 640 + 639] = 1;  // bottom right
  frame.pixels[10 * 640 + 20] = 4;
  Picture picture(1280, 960);
  const auto rows = picture.draw(frame, 0, 479);
  EXPECT_EQ(rows.first, 0);
  EXPECT_EQ(rows.count, 960);
  for (int dy = 0; dy < 2; ++dy) {
    for (int dx = 0; dx < 2; ++dx) {
      EXPECT_EQ(picture.at(dx, dy), kWhite);
      EXPECT_EQ(picture.at(1278 + dx, 958 + dy), kBlue);
      EXPECT_EQ(picture.at(40 + dx, 20 + dy), kRed);
    }
  }
  EXPECT_EQ(picture.at(2, 0), kBlack);
  EXPECT_EQ(picture.at(42, 20), kBlack);
  EXPECT_EQ(picture.at(40, 22), kBlack);
}

TEST(PictureScaler, EgaRowsSpreadOverTheWholePictureHeight) {
  Frame frame;
  frame.height = platform::kEgaHeight;
  for (int y = 0; y < frame.height; ++y) frame.pixels[y * 640] = static_cast<uint8_t>(y % 16);
  Picture picture(640, 480);
  const auto rows = picture.draw(frame, 0, 349);
  EXPECT_EQ(rows.count, 480);
  // Every picture row shows some screen row, in order, none skipped.
  int previous = -1;
  uint32_t colours[16];
  platform::argb_colours(0, colours);
  for (int p = 0; p < 480; ++p) {
    const int shown = p * 350 / 480;
    ASSERT_EQ(picture.at(0, p), colours[shown % 16]) << "picture row " << p;
    EXPECT_LE(shown - previous, 1);
    previous = shown;
  }
  EXPECT_EQ(previous, 349) << "the last screen row reaches the bottom";
}

TEST(PictureScaler, APartialUpdateWritesOnlyTheRowsOfItsScreenRows) {
  Frame frame;
  frame.height = platform::kEgaHeight;
  frame.pixels[100 * 640 + 5] = 15;
  Picture picture(1280, 960);
  const auto rows = picture.draw(frame, 100, 101);
  // Screen rows 100 and 101 of 350 cover picture rows ceil(100 * 960 / 350)
  // up to, not including, ceil(102 * 960 / 350).
  EXPECT_EQ(rows.first, 275);
  EXPECT_EQ(rows.count, 280 - 275);
  for (int y = 0; y < 960; ++y) {
    const bool inside = y >= rows.first && y < rows.first + rows.count;
    EXPECT_EQ(picture.at(0, y) != kUntouched, inside) << "picture row " << y;
  }
  EXPECT_EQ(picture.at(10, 275), kWhite);
  EXPECT_EQ(picture.at(12, 275), kBlack);
}

TEST(PictureScaler, APictureSmallerThanTheScreenIsFilledWithEveryOtherPixel) {
  Frame frame;
  frame.pixels[0] = 15;
  frame.pixels[478 * 640 + 638] = 1;  // shown: picture pixel p is screen pixel 2p
  frame.pixels[479 * 640 + 639] = 4;  // skipped
  Picture picture(320, 240);
  picture.draw(frame, 0, 479);
  EXPECT_EQ(picture.at(0, 0), kWhite);
  EXPECT_EQ(picture.at(319, 239), kBlue);
  for (uint32_t pixel : picture.pixels) ASSERT_NE(pixel, kUntouched);
}

TEST(PictureScaler, RowsOutsideTheScreenAreIgnored) {
  Frame frame;
  Picture picture(640, 480);
  EXPECT_EQ(picture.draw(frame, 470, 900).count, 10);
  EXPECT_EQ(picture.draw(frame, 10, 5).count, 0);
  EXPECT_EQ(picture.draw(frame, -20, -1).count, 0);
}

}  // namespace

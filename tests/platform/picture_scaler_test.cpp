// SPDX-License-Identifier: GPL-2.0-or-later
// The screen drawn into the window's picture: colours through the palette
// with the background at index 0, whole-factor blocks, the EGA screen spread
// over the VGA shape, rows and columns of one size at any size, and partial
// updates that touch only their rows.
#include "platform/picture_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/window_geometry.h"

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
    return platform::draw_picture_rows(frame, first, last, colours,
                                       {pixels.data(), width, height, width * 4});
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

// How much of each of `count` screen lines the picture lines at `at(p)`,
// p from 0 to `length`, show, in picture lines: the screen lines are
// alternately white and black, a pure line counts whole and a mixed line by
// its share of white and black.
template <typename At>
std::vector<double> line_sizes(int count, int length, At at) {
  std::vector<double> sizes(static_cast<size_t>(count), 0.0);
  int screen_line = 0;
  for (int p = 0; p < length; ++p) {
    const double white = (at(p) & 0xFF) / 255.0;  // the share of a white screen line
    const bool line_is_white = screen_line % 2 == 0;
    const double own = line_is_white ? white : 1 - white;
    if (own >= 0.999) {
      sizes[static_cast<size_t>(screen_line)] += 1;
      continue;
    }
    // A mixed line: the rest belongs to the next screen line.
    sizes[static_cast<size_t>(screen_line)] += own;
    if (screen_line + 1 < count) sizes[static_cast<size_t>(screen_line) + 1] += 1 - own;
    ++screen_line;
  }
  return sizes;
}

std::vector<double> row_heights(const Picture& picture, const Frame& frame) {
  return line_sizes(frame.height, picture.height, [&](int p) { return picture.at(0, p); });
}

std::vector<double> column_widths(const Picture& picture, const Frame& frame) {
  return line_sizes(frame.width, picture.width, [&](int p) { return picture.at(p, 0); });
}

// A screen of white and black stripes: rows at the left edge, columns along
// the top row.
Frame striped_screen(int height) {
  Frame frame;
  frame.height = height;
  for (int y = 0; y < frame.height; y += 2) frame.pixels[y * 640] = 15;
  for (int x = 0; x < frame.width; x += 2) frame.pixels[x] = 15;
  return frame;
}

TEST(PictureScaler, EgaRowsOfAStripedScreenAreEvenAtEveryScale) {
  // Rows alternately white and black: each must come out equally high.
  const Frame frame = striped_screen(platform::kEgaHeight);
  for (const int scale : {1, 2, 3, 4}) {
    Picture picture(640 * scale, 480 * scale);
    const auto rows = picture.draw(frame, 0, 349);
    EXPECT_EQ(rows.first, 0);
    EXPECT_EQ(rows.count, 480 * scale);
    const std::vector<double> heights = row_heights(picture, frame);
    const double expected = 480.0 * scale / 350;
    for (int y = 0; y < frame.height; ++y) {
      ASSERT_NEAR(heights[static_cast<size_t>(y)], expected, 0.02)
          << "screen row " << y << " at scale " << scale;
    }
    // The picture's top and bottom rows show the screen's first and last rows.
    EXPECT_EQ(picture.at(0, 0), kWhite);
    EXPECT_EQ(picture.at(0, 480 * scale - 1), kBlack);
  }
}

TEST(PictureScaler, RowsAndColumnsAreEvenInFullScreenOnCommonScreens) {
  // The picture as full screen places it on each screen: every screen row
  // and column the same size, within 0.02 pixels.
  for (const int height : {platform::kVgaHeight, platform::kEgaHeight}) {
    const Frame frame = striped_screen(height);
    for (const auto& [screen_w, screen_h] : {std::pair{1366, 768}, {1600, 900}, {1920, 1080}}) {
      const platform::PixelRect place = platform::picture_rect(screen_w, screen_h);
      Picture picture(place.width, place.height);
      picture.draw(frame, 0, height - 1);
      const std::vector<double> heights = row_heights(picture, frame);
      const std::vector<double> widths = column_widths(picture, frame);
      const auto [low_h, high_h] = std::minmax_element(heights.begin(), heights.end());
      const auto [low_w, high_w] = std::minmax_element(widths.begin(), widths.end());
      std::printf("%d rows on %d x %d: rows %.4f to %.4f, columns %.4f to %.4f px\n", height,
                  screen_w, screen_h, *low_h, *high_h, *low_w, *high_w);
      for (int y = 0; y < height; ++y) {
        ASSERT_NEAR(heights[static_cast<size_t>(y)], 1.0 * place.height / height, 0.02)
            << "screen row " << y << " on " << screen_w << " x " << screen_h;
      }
      for (int x = 0; x < frame.width; ++x) {
        ASSERT_NEAR(widths[static_cast<size_t>(x)], 1.0 * place.width / frame.width, 0.02)
            << "screen column " << x << " on " << screen_w << " x " << screen_h;
      }
    }
  }
}

TEST(PictureScaler, APartialUpdateWritesOnlyThePictureRowsItsScreenRowsTouch) {
  Frame frame;
  frame.height = platform::kEgaHeight;
  frame.pixels[100 * 640 + 5] = 15;
  frame.pixels[101 * 640 + 5] = 15;
  Picture picture(1280, 960);
  const auto rows = picture.draw(frame, 100, 101);
  // Screen rows 100 and 101 lie in picture rows 100 * 960 / 350 = 274.3 up
  // to 102 * 960 / 350 = 279.8: rows 274 (mixed with row 99) to 279 (mixed
  // with row 102).
  EXPECT_EQ(rows.first, 274);
  EXPECT_EQ(rows.count, 6);
  for (int y = 0; y < 960; ++y) {
    const bool inside = y >= rows.first && y < rows.first + rows.count;
    EXPECT_EQ(picture.at(0, y) != kUntouched, inside) << "picture row " << y;
  }
  EXPECT_EQ(picture.at(10, 276), kWhite);
  EXPECT_EQ(picture.at(12, 276), kBlack);
  EXPECT_NE(picture.at(10, 274), kWhite);  // the mixed rows at the edges
  EXPECT_NE(picture.at(10, 279), kWhite);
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

TEST(PictureScaler, AnUpdateOfSomeColumnsGivesThePictureAWholeRedrawGives) {
  // Whole factors, a wider picture mixed at its edges, a narrower one, and
  // the EGA screen in a 4:3 picture; the changed block sits between columns.
  struct Case {
    int height, width, picture_height;
  };
  const Case cases[] = {{480, 640, 480},  {480, 1280, 960}, {480, 1366, 1024},
                        {480, 1000, 750}, {480, 320, 240},  {350, 1366, 1024}};
  for (const Case& c : cases) {
    Frame frame;
    frame.height = c.height;
    for (int i = 0; i < 640 * c.height; ++i) frame.pixels[i] = static_cast<uint8_t>(i * 7 % 16);
    Picture updated(c.width, c.picture_height);
    updated.draw(frame, 0, c.height - 1);
    for (int y = 40; y <= 60; ++y) {
      for (int x = 101; x <= 137; ++x) frame.pixels[y * 640 + x] = static_cast<uint8_t>(15 - y % 3);
    }
    uint32_t colours[16];
    platform::argb_colours(frame.background, colours);
    platform::draw_picture_rows(frame, 40, 60, colours,
                                {updated.pixels.data(), c.width, c.picture_height, c.width * 4},
                                101, 137);
    Picture whole(c.width, c.picture_height);
    whole.draw(frame, 0, c.height - 1);
    EXPECT_TRUE(updated.pixels == whole.pixels) << c.width << " x " << c.picture_height;
  }
}

}  // namespace

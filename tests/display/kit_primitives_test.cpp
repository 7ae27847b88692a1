// SPDX-License-Identifier: GPL-2.0-or-later
// The kit's primitives, pixel by pixel where a fault would show.
#include <gtest/gtest.h>

#include <vector>

#include "display/kit.h"
#include "display/row_band.h"
#include "tests/harness/headless_screen.h"

namespace {

using harness::HeadlessScreen;

// Both corners are included and the coordinates are absolute, whatever viewport is set: columns
// 100 to 199 by rows 50 to 99 make 100 * 50 pixels.
int count_color(const HeadlessScreen& screen, int x0, int y0, int x1, int y1, int color) {
  int n = 0;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) n += screen.pixel(x, y) == color;
  }
  return n;
}

TEST(KitScreen, VgaAndEgaExtents) {
  {
    // The inner block ends this screen's life before the EGA one is made.
    HeadlessScreen screen(false);
    EXPECT_EQ(kit::getmaxx(), 639);
    EXPECT_EQ(kit::getmaxy(), 479);
  }
  HeadlessScreen screen(true);
  EXPECT_EQ(kit::getmaxx(), 639);
  EXPECT_EQ(kit::getmaxy(), 349);
}

TEST(KitViewport, CoordinatesAreRelativeAndClippingCanBeTurnedOff) {
  HeadlessScreen screen;
  kit::setviewport(100, 50, 199, 99, true);
  kit::setfillstyle(kit::kSolidFill, 4);
  // Overshoots the viewport on all four sides, so the corner pixels and their neighbours outside
  // show exactly where the cut falls.
  kit::bar(-10, -10, 500, 500);
  EXPECT_EQ(screen.pixel(100, 50), 4);
  EXPECT_EQ(screen.pixel(199, 99), 4);
  EXPECT_EQ(screen.pixel(99, 50), 0);
  EXPECT_EQ(screen.pixel(200, 99), 0);
  EXPECT_EQ(screen.pixel(100, 100), 0);

  kit::setviewport(100, 50, 199, 99, false);
  kit::setcolor(14);
  // Viewport columns -5 and 150 are screen columns 95 and 250, both drawn now that clipping is
  // off.
  kit::line(-5, 0, 150, 0);  // reaches past the viewport on both sides
  EXPECT_EQ(screen.pixel(95, 50), 14);
  EXPECT_EQ(screen.pixel(250, 50), 14);

  // Clears the viewport's own rectangle even with clipping off, and moves the current position
  // back to its origin.
  kit::clearviewport();
  EXPECT_EQ(count_color(screen, 100, 50, 199, 99, 0), 100 * 50);
  EXPECT_EQ(screen.pixel(95, 50), 14);  // outside the viewport: untouched
  EXPECT_EQ(kit::getx(), 0);
}

TEST(KitLines, ExclusiveOrTwiceRestoresTheScreen) {
  HeadlessScreen screen;
  kit::setfillstyle(kit::kSolidFill, 3);
  kit::bar(10, 10, 60, 60);
  kit::setcolor(12);
  // Set after the bar is drawn. On the background 0 ^ 12 gives 12 and a second pass gives 0; on
  // the bar 3 ^ 12 gives 15 and 15 ^ 12 gives 3 again.
  kit::setwritemode(kit::kXorMode);
  kit::line(0, 30, 80, 30);
  EXPECT_EQ(screen.pixel(5, 30), 12);
  EXPECT_EQ(screen.pixel(30, 30), 3 ^ 12);
  kit::line(0, 30, 80, 30);
  kit::setwritemode(kit::kCopyMode);
  EXPECT_EQ(screen.pixel(5, 30), 0);
  EXPECT_EQ(screen.pixel(30, 30), 3);
  EXPECT_EQ(count_color(screen, 10, 10, 60, 60, 3), 51 * 51);
}

TEST(KitLines, BothEndsAreDrawnAndEachPixelOnce) {
  HeadlessScreen screen;
  kit::setcolor(15);
  kit::setwritemode(kit::kXorMode);
  kit::line(3, 7, 40, 19);
  EXPECT_EQ(screen.pixel(3, 7), 15);
  EXPECT_EQ(screen.pixel(40, 19), 15);
  // A pixel drawn twice in exclusive-or would vanish: the count is the major axis plus one.
  EXPECT_EQ(count_color(screen, 0, 0, 50, 30, 15), 38);
}

TEST(KitPolygons, FillInFillColourOutlineInCurrentColour) {
  HeadlessScreen screen;
  kit::setcolor(15);
  kit::setfillstyle(kit::kSolidFill, 1);
  // The first corner is repeated as the fifth point to close the square.
  const kit::Point square[] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}, {10, 10}};
  kit::fillpoly(5, square);
  EXPECT_EQ(screen.pixel(10, 10), 15);
  EXPECT_EQ(screen.pixel(30, 20), 15);
  EXPECT_EQ(screen.pixel(20, 20), 1);
  EXPECT_EQ(screen.pixel(31, 20), 0);
  EXPECT_EQ(count_color(screen, 11, 11, 29, 29, 1), 19 * 19);
}

TEST(KitPolygons, ConcaveShapesLeaveTheirNotchEmpty) {
  HeadlessScreen screen;
  kit::setcolor(2);
  kit::setfillstyle(kit::kSolidFill, 2);
  // A "U": the notch between the arms stays background.
  const kit::Point u[] = {{0, 0}, {10, 0}, {10, 20}, {20, 20}, {20, 0}, {30, 0}, {30, 30}, {0, 30}};
  // Here the first point is not repeated, so the kit has to close the shape itself. Row 10 meets
  // the sides at 0, 10, 20 and 30; filling between pairs colours 0 to 10 and 20 to 30 and leaves
  // 15 empty.
  kit::fillpoly(8, u);
  EXPECT_EQ(screen.pixel(15, 10), 0);
  EXPECT_EQ(screen.pixel(5, 10), 2);
  EXPECT_EQ(screen.pixel(25, 10), 2);
  EXPECT_EQ(screen.pixel(15, 25), 2);
}

TEST(KitFloodFill, StopsAtTheBorderColourAndTheViewport) {
  HeadlessScreen screen;
  kit::setcolor(10);
  kit::rectangle(20, 20, 60, 60);
  kit::setfillstyle(kit::kSolidFill, 5);
  // Starts inside the rectangle and must reach every pixel within the border, columns and rows 21
  // to 59, without leaking past it.
  kit::floodfill(40, 40, 10);
  EXPECT_EQ(count_color(screen, 21, 21, 59, 59, 5), 39 * 39);
  EXPECT_EQ(screen.pixel(19, 40), 0);
  EXPECT_EQ(screen.pixel(61, 40), 0);

  // Without a border the fill spreads to the viewport's edges and no further.
  kit::setviewport(200, 200, 249, 239, true);
  kit::setfillstyle(kit::kSolidFill, 6);
  // The seed is relative to the viewport, so the fill starts at screen (210, 210). Colour 10
  // occurs nowhere in this viewport, which leaves only its edges to stop the spread.
  kit::floodfill(10, 10, 10);
  EXPECT_EQ(count_color(screen, 200, 200, 249, 239, 6), 50 * 40);
  EXPECT_EQ(screen.pixel(199, 210), 0);
  EXPECT_EQ(screen.pixel(250, 210), 0);
}

TEST(KitArcs, QuarterArcsStayInTheirQuarter) {
  HeadlessScreen screen;
  kit::setcolor(14);
  // Angles run counter-clockwise from the right, so 90 is the top and 180 the left. The counted
  // areas begin at 101 because the arc's ends lie on the centre's own column and row.
  kit::arc(100, 100, 90, 180, 9);  // upper left quarter
  EXPECT_EQ(screen.pixel(100, 91), 14);
  EXPECT_EQ(screen.pixel(91, 100), 14);
  EXPECT_EQ(count_color(screen, 101, 90, 115, 115, 14), 0);  // nothing right of the centre
  EXPECT_EQ(count_color(screen, 85, 101, 115, 115, 14), 0);  // nothing below it
}

TEST(KitArcs, PieSliceFillsItsQuarterAndEgaCirclesAreSquashed) {
  {
    HeadlessScreen screen;
    kit::setcolor(15);
    kit::setfillstyle(kit::kSolidFill, 4);
    // Pixel (53, 53) is about 4.2 from the centre, well inside radius 8, so it has the fill
    // colour. The two points at distance 8 are the ends of the arc and have the drawing colour.
    kit::pieslice(50, 50, 270, 360, 8);  // lower right quarter
    EXPECT_EQ(screen.pixel(53, 53), 4);
    EXPECT_EQ(screen.pixel(47, 47), 0);
    EXPECT_EQ(screen.pixel(50, 58), 15);
    EXPECT_EQ(screen.pixel(58, 50), 15);
  }
  HeadlessScreen ega(true);
  kit::setcolor(15);
  kit::arc(50, 50, 0, 360, 8);
  EXPECT_EQ(ega.pixel(58, 50), 15);
  EXPECT_EQ(ega.pixel(50, 44), 15);  // vertical radius 8 * 0.775, truncated to 6
  // Where the top would continue to if the circle were not squashed.
  EXPECT_EQ(ega.pixel(50, 42), 0);
}

TEST(KitImages, SizeMatchesFourBitsAPixelWithAHeader) {
  HeadlessScreen screen;
  // A row takes half a byte per pixel, rounded up to whole bytes, after 4 bytes of header. A
  // single pixel therefore needs 4 + 1 = 5 bytes.
  EXPECT_EQ(kit::imagesize(0, 0, 639, 31), 4u + 320u * 32u);    // a 640 x 32 band: about 10 KB
  EXPECT_EQ(kit::imagesize(0, 0, 611, 200), 4u + 306u * 201u);  // the keyboard picture: about 62 KB
  EXPECT_EQ(kit::imagesize(5, 5, 5, 5), 5u);
}

TEST(KitImages, PutImageOperations) {
  HeadlessScreen screen;
  kit::putpixel(0, 0, 12);
  kit::putpixel(1, 0, 5);
  kit::putpixel(2, 0, 15);
  std::vector<uint8_t> image(kit::imagesize(0, 0, 2, 0));
  kit::getimage(0, 0, 2, 0, image.data());
  EXPECT_EQ(kit::image_width(image.data()), 3);
  EXPECT_EQ(kit::image_height(image.data()), 1);

  struct Case {
    int operation;
    int under;
    int expected[3];
  };
  // Over colour 9 the pixel 12 becomes 12 by copy, 5 by exclusive-or and 8 by and. kNotPut ignores
  // what lies beneath and stores the complement, masked to four bits: ~12 & 15 = 3.
  const Case cases[] = {
      {kit::kCopyPut, 9, {12, 5, 15}},
      {kit::kXorPut, 9, {12 ^ 9, 5 ^ 9, 15 ^ 9}},
      {kit::kAndPut, 9, {12 & 9, 5 & 9, 15 & 9}},
      {kit::kNotPut, 9, {~12 & 15, ~5 & 15, ~15 & 15}},
  };
  for (const Case& c : cases) {
    kit::setfillstyle(kit::kSolidFill, c.under);
    // Lays a fresh background for each case, so no operation sees the result of the one before.
    kit::bar(100, 100, 110, 100);
    kit::putimage(100, 100, image.data(), c.operation);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(screen.pixel(100 + i, 100), c.expected[i]) << "operation " << c.operation;
    }
    // Three pixels occupy two bytes, which have room for a fourth; that spare half byte must not
    // be drawn.
    EXPECT_EQ(screen.pixel(103, 100), c.under);
  }
}

TEST(KitImages, ImagesPastTheScreenEdgeAreCutNotWrapped) {
  HeadlessScreen screen;
  kit::setfillstyle(kit::kSolidFill, 7);
  kit::bar(0, 0, 19, 19);
  std::vector<uint8_t> image(kit::imagesize(0, 0, 19, 19));
  kit::getimage(0, 0, 19, 19, image.data());
  // Only the image's upper left 10 by 10 pixels fit on the screen from here.
  kit::putimage(630, 470, image.data(), kit::kCopyPut);
  EXPECT_EQ(screen.pixel(639, 479), 7);
  EXPECT_EQ(screen.pixel(0, 1), 7);  // the original, not a wrapped copy
  EXPECT_EQ(screen.pixel(10, 20), 0);
}

TEST(KitRowCopy, RowsMoveDownBottomFirstAndStopAtTheScreenEdge) {
  HeadlessScreen screen;
  // Three rows of distinct colours in a block, and a pixel beside it.
  for (int y = 10; y <= 12; ++y) {
    for (int x = 16; x <= 23; ++x) kit::putpixel(x, y, y - 9);
  }
  kit::putpixel(24, 11, 9);
  // Row 12 must go to 13 before 11 goes to 12 and 10 to 11. Copying from the top would carry row
  // 10's colour 1 all the way down.
  kit::move_row_band(16, 10, 23, 12, 1);
  EXPECT_EQ(screen.pixel(16, 10), 1) << "the top row keeps its pixels";
  EXPECT_EQ(screen.pixel(20, 11), 1);
  EXPECT_EQ(screen.pixel(20, 12), 2);
  EXPECT_EQ(screen.pixel(23, 13), 3) << "copied before it was overwritten";
  EXPECT_EQ(screen.pixel(24, 11), 9) << "columns beside the block stay";
  EXPECT_EQ(screen.pixel(24, 12), 0);
  // At the bottom the last row falls off the screen; nothing is written past it.
  kit::setfillstyle(kit::kSolidFill, 5);
  kit::bar(0, 477, 639, 479);
  kit::move_row_band(0, 470, 639, 479, 1);
  EXPECT_EQ(count_color(screen, 0, 478, 639, 479, 5), 2 * 640);
  EXPECT_EQ(count_color(screen, 0, 477, 639, 477, 0), 640) << "the blank row 476 moved in";
}

TEST(KitRowBand, BandsMoveByManyRowsBothWaysInsideTheirColumns) {
  HeadlessScreen screen;
  // Rows 20 to 29 of columns 8 to 15 each in their own colour.
  for (int y = 20; y <= 29; ++y) {
    for (int x = 8; x <= 15; ++x) kit::putpixel(x, y, y - 19);
  }
  // A negative distance moves up. Rows 20 to 29 land on 16 to 25, so rows 26 to 29 are not
  // overwritten.
  kit::move_row_band(8, 20, 15, 29, -4);
  EXPECT_EQ(screen.pixel(8, 16), 1) << "row 20 went up to 16";
  EXPECT_EQ(screen.pixel(15, 25), 10) << "row 29 went up to 25";
  EXPECT_EQ(screen.pixel(12, 29), 10) << "the rows left behind keep their pixels";
  EXPECT_EQ(screen.pixel(16, 16), 0) << "columns beside the band stay";
  kit::move_row_band(8, 16, 15, 25, 4);
  EXPECT_EQ(screen.pixel(8, 20), 1);
  EXPECT_EQ(screen.pixel(15, 29), 10) << "moved bottom first";
  // Rows that would come from above the screen or land below it are left out.
  kit::move_row_band(0, 0, 639, 479, -3);
  EXPECT_EQ(screen.pixel(8, 17), 1);
  // Every row of this band would land at 490 or lower, so nothing changes.
  kit::move_row_band(0, 470, 639, 479, 20);
  EXPECT_EQ(screen.pixel(8, 17), 1);
}

TEST(KitBackground, SetBkColorChangesWhatIndexZeroShows) {
  HeadlessScreen screen;
  kit::setbkcolor(4);
  EXPECT_EQ(kit::getbkcolor(), 4);
  EXPECT_EQ(screen.pixel(0, 0), 0);  // the pixels keep index 0
  kit::setbkcolor(0);
}

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// The memory helpers with their 16-bit counts.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "toolkit/system_services.h"

namespace {

// A plane of four 80-byte rows; row r holds the byte 'a' + r throughout.
std::array<uint8_t, 320> plane_of_rows() {
  std::array<uint8_t, 320> plane{};
  for (int i = 0; i < 320; ++i) plane[i] = static_cast<uint8_t>('a' + i / 80);
  return plane;
}

TEST(CopyRowsUp, MovesABlockDownARowFromTheBottomUpAndTouchesNothingElse) {
  // A falling letter: rows 0 to 2 move down one row, copied from the bottom
  // row upward so that no row is overwritten before it is copied. The last
  // source row is the first row of the plane.
  auto plane = plane_of_rows();
  toolkit::copy_rows_up(plane.data() + 3 * 80 + 10, plane.data() + 2 * 80 + 10, 5, 3);
  for (int row = 0; row < 4; ++row) {
    for (int x = 0; x < 80; ++x) {
      const bool copied = row >= 1 && x >= 10 && x < 15;
      const int want = copied ? 'a' + row - 1 : 'a' + row;
      ASSERT_EQ(plane[row * 80 + x], want) << "row " << row << " x " << x;
    }
  }
}

TEST(CopyRowsUp, NoRowsOrFewerCopiesOnce) {
  for (int16_t rows : {0, -4}) {
    auto plane = plane_of_rows();
    toolkit::copy_rows_up(plane.data(), plane.data() + 80, 80, rows);
    EXPECT_EQ(plane[0], 'b');
    EXPECT_EQ(plane[79], 'b');
    EXPECT_EQ(plane[80], 'b');
    EXPECT_EQ(plane[160], 'c');
  }
}

TEST(NonzeroIndex, FirstAndLastOrTheirMarksWhenAllAreZero) {
  const uint8_t bytes[] = {0, 0, 7, 0, 9, 0};
  EXPECT_EQ(toolkit::first_nonzero_index(bytes, 6), 2);
  EXPECT_EQ(toolkit::last_nonzero_index(bytes, 6), 4);
  EXPECT_EQ(toolkit::first_nonzero_index(bytes, 2), 2);
  EXPECT_EQ(toolkit::last_nonzero_index(bytes, 2), -1);
  EXPECT_EQ(toolkit::first_nonzero_index(bytes, 0), 0);
  EXPECT_EQ(toolkit::last_nonzero_index(bytes, 0), -1);
}

}  // namespace

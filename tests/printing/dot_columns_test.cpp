// SPDX-License-Identifier: GPL-2.0-or-later
// The head's columns made from 8 x 8 blocks against a dot by dot
// reference, on random bands of odd widths, every pass height from 1 to 24
// rows and short groups of the eight-pin heads.
#include "printing/dot_columns.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

struct Band {
  int rows, row_bytes;
  std::vector<uint8_t> bits;
  bool dot(int row, int x) const {
    return bits[static_cast<size_t>(row) * row_bytes + x / 8] & (0x80 >> (x % 8));
  }
};

Band random_band(std::mt19937& random, int rows, int row_bytes) {
  Band band{rows, row_bytes, std::vector<uint8_t>(static_cast<size_t>(rows) * row_bytes)};
  // Sparse, dense and solid bands.
  const unsigned density = random() % 4;
  for (uint8_t& byte : band.bits) {
    byte = static_cast<uint8_t>(random());
    if (density == 0) byte &= static_cast<uint8_t>(random() & random());
    if (density == 3) byte |= static_cast<uint8_t>(random() | random());
  }
  return band;
}

// Column c of `per_column` band dots from dot x0 on, pin p lit when a dot
// of its band rows (pin p's rows: p * rows_per_pin on) is inked.
uint32_t reference_column(const Band& band, int rows, int x0, int per_column, int rows_per_pin,
                          int c, int pins) {
  uint32_t column = 0;
  for (int p = 0; p < pins; ++p) {
    for (int r = p * rows_per_pin; r < (p + 1) * rows_per_pin && r < rows; ++r) {
      for (int d = 0; d < per_column; ++d) {
        const int x = x0 + c * per_column + d;
        if (x < band.row_bytes * 8 && band.dot(r, x)) column |= 1u << (pins - 1 - p);
      }
    }
  }
  return column;
}

uint32_t three_bytes(const uint8_t* out) {
  return static_cast<uint32_t>(out[0]) << 16 | static_cast<uint32_t>(out[1]) << 8 | out[2];
}

TEST(DotColumns, BlocksGiveTheColumnsOfEachDot) {
  std::mt19937 random(24);
  for (int rows = 1; rows <= 24; ++rows) {
    for (int trial = 0; trial < 20; ++trial) {
      const int row_bytes = 1 + static_cast<int>(random() % 13);
      const Band band = random_band(random, rows, row_bytes);
      for (int i = 0; i < row_bytes; ++i) {
        uint8_t out[24];
        printing::pin_columns_24(band.bits.data() + i, row_bytes, rows, out);
        for (int k = 0; k < 8; ++k) {
          ASSERT_EQ(three_bytes(out + 3 * k), reference_column(band, rows, 8 * i, 1, 1, k, 24))
              << "24 pins, " << rows << " rows, byte " << i << ", column " << k;
        }
        printing::pin_columns_two_dots(band.bits.data() + i, row_bytes, rows, out);
        for (int c = 0; c < 4; ++c) {
          ASSERT_EQ(three_bytes(out + 3 * c), reference_column(band, rows, 8 * i, 2, 1, c, 24))
              << "two dots a column, " << rows << " rows, byte " << i << ", column " << c;
        }
      }
      for (int group = 0; group < row_bytes; group += 3) {
        const int bytes = std::min(3, row_bytes - group);
        uint8_t out[8];
        printing::pin_columns_8(band.bits.data() + group, bytes, row_bytes, rows, out);
        // Dots past the group's bytes are not the group's.
        Band group_band = band;
        for (int r = 0; r < rows; ++r) {
          for (int b = group + bytes; b < row_bytes; ++b) {
            group_band.bits[static_cast<size_t>(r) * row_bytes + b] = 0;
          }
        }
        for (int c = 0; c < 8; ++c) {
          ASSERT_EQ(out[c], reference_column(group_band, rows, 8 * group, 3, 3, c, 8))
              << "8 pins, " << rows << " rows, " << bytes << " bytes, column " << c;
        }
      }
    }
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
#include "printing/dot_columns.h"

namespace printing {
namespace {

// Eight band rows of one byte column as a block, from row first on; rows
// past last are white.
uint64_t block_of(const uint8_t* column, long stride, int first, int last) {
  const uint8_t* at = column + first * stride;
  uint64_t block = 0;
  if (last - first >= 8) {
    for (int r = 0; r < 8; ++r) block |= uint64_t{at[r * stride]} << (56 - 8 * r);
    return block;
  }
  for (int r = 0; r < last - first; ++r) block |= uint64_t{at[r * stride]} << (56 - 8 * r);
  return block;
}

uint8_t byte_of(uint64_t block, int k) {
  return static_cast<uint8_t>(block >> (56 - 8 * k));
}

}  // namespace

uint64_t transpose_8x8(uint64_t block) {
  // Swaps the 2 x 2, then the 4 x 4 blocks of 1 x 1, 2 x 2 and 4 x 4 bits
  // across the diagonal.
  uint64_t t = (block ^ (block >> 7)) & 0x00AA00AA00AA00AAu;
  block ^= t ^ (t << 7);
  t = (block ^ (block >> 14)) & 0x0000CCCC0000CCCCu;
  block ^= t ^ (t << 14);
  t = (block ^ (block >> 28)) & 0x00000000F0F0F0F0u;
  return block ^ t ^ (t << 28);
}

void pin_columns_24(const uint8_t* column, long stride, int rows, uint8_t out[24]) {
  for (int g = 0; g < 3; ++g) {
    const uint64_t pins = transpose_8x8(block_of(column, stride, 8 * g, rows));
    for (int k = 0; k < 8; ++k) out[3 * k + g] = byte_of(pins, k);
  }
}

void pin_columns_two_dots(const uint8_t* column, long stride, int rows, uint8_t out[12]) {
  for (int g = 0; g < 3; ++g) {
    const uint64_t pins = transpose_8x8(block_of(column, stride, 8 * g, rows));
    for (int c = 0; c < 4; ++c) {
      out[3 * c + g] = static_cast<uint8_t>(byte_of(pins, 2 * c) | byte_of(pins, 2 * c + 1));
    }
  }
}

void pin_columns_8(const uint8_t* group, int bytes, long stride, int rows, uint8_t out[8]) {
  uint8_t dots[24] = {};  // the pins of each of the three bytes' dots
  for (int b = 0; b < bytes; ++b) {
    // A pin's byte: its three band rows together.
    uint64_t block = 0;
    for (int r = 0; r < rows; ++r) {
      block |= uint64_t{group[r * stride + b]} << (56 - 8 * (r / 3));
    }
    const uint64_t pins = transpose_8x8(block);
    for (int k = 0; k < 8; ++k) dots[8 * b + k] = byte_of(pins, k);
  }
  for (int c = 0; c < 8; ++c) {
    out[c] = static_cast<uint8_t>(dots[3 * c] | dots[3 * c + 1] | dots[3 * c + 2]);
  }
}

}  // namespace printing

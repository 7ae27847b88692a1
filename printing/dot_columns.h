// SPDX-License-Identifier: GPL-2.0-or-later
// A pass of band rows turned into the columns a dot matrix head prints:
// each band byte's 8 x 8 blocks of dots transposed at once, rows into pins.
// The band rows are rows bytes apart in memory (stride), the leftmost dot in
// each byte's high bit; a column's top pin is the high bit of its bytes.
#pragma once

#include <cstdint>

namespace printing {

// The 8 x 8 block of eight bytes (the first in the high byte) turned round:
// byte k of the result holds bit k of each, the first byte's in the high
// bit.
uint64_t transpose_8x8(uint64_t block);

// 24 pins, a column a band dot: the eight columns of one band byte from
// rows (1 to 24) band rows, three bytes a column (rows 0-7, 8-15, 16-23).
void pin_columns_24(const uint8_t* column, long stride, int rows, uint8_t out[24]);
// The LQ-1500: as above with a column for every two band dots (their dots
// together), four columns in twelve bytes.
void pin_columns_two_dots(const uint8_t* column, long stride, int rows, uint8_t out[12]);
// Eight pins, a pin for three band rows and a column for three band dots:
// the eight columns of bytes (1 to 3) band bytes, one byte a column. Dots of
// missing bytes are white.
void pin_columns_8(const uint8_t* group, int bytes, long stride, int rows, uint8_t out[8]);

}  // namespace printing

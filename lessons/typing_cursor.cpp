// SPDX-License-Identifier: GPL-2.0-or-later
// The typing cursor: an arrow pointing up at the character above it, in
// cyan on black.
#include <array>
#include <cstdint>

#include "lessons/typing_drill.h"

namespace lessons {
namespace {

constexpr int kWidth = 9, kHeight = 13, kRowBytes = (kWidth + 1) / 2;
constexpr uint8_t kCursorColor = 3;

// The lit columns of each row, bit c for column c from the left.
constexpr uint16_t kRows[kHeight] = {
    0x010, 0x010,  // column 4
    0x038, 0x038,  // columns 3 to 5
    0x07C, 0x07C,  // columns 2 to 6
    0x1FF,         // columns 0 to 8
    0x082, 0x082,  // columns 1 and 7
    0x145,         // columns 0, 2, 6 and 8
    0x1FF,         // columns 0 to 8
    0x028,         // columns 3 and 5
    0x010,         // column 4
};

constexpr std::array<uint8_t, 4 + kRowBytes * kHeight> build_cursor() {
  std::array<uint8_t, 4 + kRowBytes * kHeight> image{};
  image[0] = kWidth;
  image[2] = kHeight;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (!(kRows[y] & (1u << x))) continue;
      uint8_t& byte = image[4 + y * kRowBytes + x / 2];
      byte = static_cast<uint8_t>(byte | (x % 2 == 0 ? kCursorColor << 4 : kCursorColor));
    }
  }
  return image;
}

constexpr std::array<uint8_t, 4 + kRowBytes* kHeight> kCursor = build_cursor();

}  // namespace

const void* typing_cursor_image() {
  return kCursor.data();
}

}  // namespace lessons

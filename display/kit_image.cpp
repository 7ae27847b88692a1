// SPDX-License-Identifier: GPL-2.0-or-later
// Screen images: getimage, putimage and their size.
#include <algorithm>
#include <cstring>

#include "display/kit_state.h"

namespace kit {

using detail::abs_x;
using detail::abs_y;

namespace {

// Copies rectangles between the frame and caller-owned buffers that pack two pixels into a byte.
// The caller sizes a buffer with imagesize, fills it with getimage and draws it with putimage,
// which takes the dimensions from the header. All three rely on the same row_bytes stride, so a
// change to the packing must reach each of them. Pixels off the screen are skipped singly, which
// keeps the rest in place.
constexpr uint32_t kHeaderBytes = 4;

uint16_t read_word(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
void write_word(uint8_t* p, int value) {
  p[0] = static_cast<uint8_t>(value & 0xFF);
  p[1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}
// An odd width rounds up and leaves the last low nibble unused: 5 pixels take 3 bytes.
uint32_t row_bytes(int width) {
  return static_cast<uint32_t>((width + 1) / 2);
}

}  // namespace

// Corners may come in either order, as in getimage. For (0, 0) to (9, 4) the size is 4 + 5 * 5 =
// 29 bytes.
uint32_t imagesize(int left, int top, int right, int bottom) {
  const int width = std::abs(right - left) + 1;
  const int height = std::abs(bottom - top) + 1;
  return kHeaderBytes + row_bytes(width) * static_cast<uint32_t>(height);
}

int image_width(const void* image) {
  return read_word(static_cast<const uint8_t*>(image));
}
int image_height(const void* image) {
  return read_word(static_cast<const uint8_t*>(image) + 2);
}

void getimage(int left, int top, int right, int bottom, void* image) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  const int width = right - left + 1, height = bottom - top + 1;
  uint8_t* out = static_cast<uint8_t*>(image);
  write_word(out, width);
  write_word(out + 2, height);
  out += kHeaderBytes;
  const platform::Frame& f = platform::frame();
  const uint32_t stride = row_bytes(width);
  // The loop merges nibbles with OR, so the buffer must start at zero. Pixels off the screen then
  // stay 0.
  std::memset(out, 0, stride * static_cast<uint32_t>(height));
  for (int y = 0; y < height; ++y) {
    const int ay = abs_y(top + y);
    if (ay < 0 || ay >= f.height) continue;
    for (int x = 0; x < width; ++x) {
      const int ax = abs_x(left + x);
      if (ax < 0 || ax >= f.width) continue;
      const uint8_t p = f.pixels[ay * f.width + ax] & 15;
      out[y * stride + x / 2] |= static_cast<uint8_t>(x % 2 == 0 ? p << 4 : p);
    }
  }
}

void putimage(int left, int top, const void* image, int operation) {
  const uint8_t* in = static_cast<const uint8_t*>(image);
  const int width = read_word(in), height = read_word(in + 2);
  in += kHeaderBytes;
  platform::Frame& f = platform::frame();
  const uint32_t stride = row_bytes(width);
  for (int y = 0; y < height; ++y) {
    const int ay = abs_y(top + y);
    if (ay < 0 || ay >= f.height) continue;
    for (int x = 0; x < width; ++x) {
      const int ax = abs_x(left + x);
      if (ax < 0 || ax >= f.width) continue;
      const uint8_t byte = in[y * stride + x / 2];
      const uint8_t p = x % 2 == 0 ? byte >> 4 : byte & 15;
      uint8_t& dst = f.pixels[ay * f.width + ax];
      switch (operation) {
        case kXorPut:
          dst = (dst ^ p) & 15;
          break;
        case kOrPut:
          dst = (dst | p) & 15;
          break;
        case kAndPut:
          dst = dst & p;
          break;
        case kNotPut:
          dst = ~p & 15;
          break;
        default:
          dst = p;
          break;
      }
    }
  }
  platform::frame_changed(abs_y(top), abs_y(top + height - 1));
}

}  // namespace kit

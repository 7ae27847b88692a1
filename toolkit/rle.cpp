// SPDX-License-Identifier: GPL-2.0-or-later
// The run-length format of saved screen areas. A byte 0x80 to 0xBF is a
// repeat marker: the byte after it comes (marker AND 0x3F) times. Every other
// byte stands for itself; a single byte in the marker range is written as
// 0x81 and the byte.
#include "toolkit/rle.h"

namespace toolkit {
namespace {

constexpr uint8_t kMarkerBase = 0x80;
constexpr uint8_t kMarkerLast = 0xBF;
constexpr uint8_t kRunMask = 0x3F;
constexpr uint32_t kLongestRun = 63;

bool is_marker(uint8_t byte) {
  return byte >= kMarkerBase && byte <= kMarkerLast;
}

}  // namespace

uint32_t rle_compress(const uint8_t* source, uint32_t n, uint8_t* destination) {
  // Three quarters of n, without overflowing for the largest n.
  const uint32_t limit = n / 4 * 3 + (n % 4) * 3 / 4;
  uint32_t written = 0;
  uint32_t i = 0;
  while (i < n) {
    const uint8_t byte = source[i];
    uint32_t run = 1;
    while (i + run < n && run < kLongestRun && source[i + run] == byte) ++run;
    const uint32_t needed = run == 1 && !is_marker(byte) ? 1 : 2;
    // The destination holds n bytes; a tiny input could otherwise spill past it.
    if (written + needed > n) return 0;
    if (needed == 1) {
      destination[written++] = byte;
    } else {
      destination[written++] = static_cast<uint8_t>(kMarkerBase + run);
      destination[written++] = byte;
    }
    i += run;
    if (i < n && written > limit) return 0;
  }
  return written;
}

uint32_t rle_expand(const uint8_t* source, uint32_t m, uint8_t* destination,
                    uint32_t destination_bytes) {
  uint32_t produced = 0;
  uint32_t i = 0;
  while (i < m) {
    const uint8_t byte = source[i++];
    if (!is_marker(byte)) {
      if (produced >= destination_bytes) break;
      destination[produced++] = byte;
      continue;
    }
    if (i >= m) break;  // A marker without its byte ends the data.
    const uint8_t value = source[i++];
    for (uint32_t k = byte & kRunMask; k > 0 && produced < destination_bytes; --k) {
      destination[produced++] = value;
    }
  }
  return produced;
}

}  // namespace toolkit

// SPDX-License-Identifier: GPL-2.0-or-later
#include "toolkit/system_services.h"

#include <algorithm>
#include <cstddef>

#include "platform/files.h"

namespace toolkit {

uint32_t disk_free_bytes(const std::string& path) {
  const uint64_t bytes = platform::disk_free_bytes(path);
  return static_cast<uint32_t>(std::min<uint64_t>(bytes, UINT32_MAX));
}

bool path_exists(const std::string& path) {
  return platform::path_exists(path);
}

void copy_bytes(uint8_t* destination, const uint8_t* source, int16_t n) {
  for (int16_t i = 0; i < n; ++i) destination[i] = source[i];
}

void copy_rows_up(uint8_t* destination, const uint8_t* source, int16_t n, int16_t rows) {
  constexpr std::ptrdiff_t kRowBytes = 80;
  if (rows <= 0) rows = 1;
  // Each row's addresses are formed only for a row that is copied, never one
  // row past the last, which may lie before the start of the buffer.
  for (int16_t r = 0; r < rows; ++r) {
    copy_bytes(destination - r * kRowBytes, source - r * kRowBytes, n);
  }
}

int16_t first_nonzero_index(const uint8_t* buffer, int16_t n) {
  for (int16_t i = 0; i < n; ++i) {
    if (buffer[i] != 0) return i;
  }
  return n;
}

int16_t last_nonzero_index(const uint8_t* buffer, int16_t n) {
  for (int16_t i = static_cast<int16_t>(n - 1); i >= 0; --i) {
    if (buffer[i] != 0) return i;
  }
  return -1;
}

}  // namespace toolkit

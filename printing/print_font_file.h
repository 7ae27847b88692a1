// SPDX-License-Identifier: GPL-2.0-or-later
// Reading pieces of a print font file: skipped bytes and the little-endian
// fields of its entries (whole blocks: File::read_exact).
#pragma once

#include <cstdint>

#include "platform/files.h"

namespace printing {

// Reads past bytes bytes; false when the file ends first or fails.
bool skip_bytes(platform::File& file, long bytes);

inline int little_endian_16(const uint8_t* p) {
  return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

}  // namespace printing

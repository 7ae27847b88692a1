// SPDX-License-Identifier: GPL-2.0-or-later
#include "printing/print_font_file.h"

#include <algorithm>

namespace printing {

bool skip_bytes(platform::File& file, long bytes) {
  uint8_t discard[4096];
  while (bytes > 0) {
    // Skipping 10000 bytes takes full reads of 4096, 4096 and 1808.
    const long got = file.read(discard, std::min<long>(bytes, sizeof discard));
    if (got <= 0) return false;
    bytes -= got;
  }
  return true;
}

}  // namespace printing

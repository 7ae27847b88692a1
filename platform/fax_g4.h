// SPDX-License-Identifier: GPL-2.0-or-later
// Two-dimensional fax coding (CCITT Group 4, ITU-T T.6) of a 1-bit image:
// each row coded against the row above it by where their colours change,
// which makes a printed page a few bytes a row and costs a pass over its
// bytes. A PDF reader decodes it with its CCITTFaxDecode filter (K -1).
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// The Group 4 code of width x height dots: row_bytes bytes a row, the
// leftmost dot in the high bit, a set bit black. Bits past width in a row's
// last byte are taken as white. The code ends with the end-of-block mark
// and is padded to a whole byte.
std::vector<uint8_t> encode_fax_g4(const uint8_t* bits, int width, int height, long row_bytes);

}  // namespace platform

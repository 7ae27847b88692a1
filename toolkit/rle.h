// SPDX-License-Identifier: GPL-2.0-or-later
// The run-length format of saved screen areas.
#pragma once

#include <cstdint>

namespace toolkit {

// Packs n bytes into destination, writing at most n bytes, and returns the
// packed size; 0 when the result would not be worth keeping (more than
// three quarters of n).
uint32_t rle_compress(const uint8_t* source, uint32_t n, uint8_t* destination);
// Expands m bytes into destination, never more than destination_bytes, and
// returns the number of bytes produced.
uint32_t rle_expand(const uint8_t* source, uint32_t m, uint8_t* destination,
                    uint32_t destination_bytes = UINT32_MAX);

}  // namespace toolkit

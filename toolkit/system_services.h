// SPDX-License-Identifier: GPL-2.0-or-later
// Small services other parts call: free disk space, a path test and memory
// helpers with 16-bit counts.
#pragma once

#include <cstdint>
#include <string>

namespace toolkit {

// Free bytes on the file system that holds path (Linux has no drive letters),
// capped to 32 bits as the program counts them; 0 if it cannot be told.
uint32_t disk_free_bytes(const std::string& path);
// True if a file or directory of that name exists.
bool path_exists(const std::string& path);

void copy_bytes(uint8_t* destination, const uint8_t* source, int16_t n);
// Copies n bytes, then moves both addresses one 80-byte plane row back, rows
// times in all (once if rows is 0 or less).
void copy_rows_up(uint8_t* destination, const uint8_t* source, int16_t n, int16_t rows);
int16_t first_nonzero_index(const uint8_t* buffer, int16_t n);
int16_t last_nonzero_index(const uint8_t* buffer, int16_t n);

}  // namespace toolkit

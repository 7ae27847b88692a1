// SPDX-License-Identifier: GPL-2.0-or-later
// Writes the screen as an indexed PNG with the palette in force.
#pragma once

#include <string>

#include "platform/platform.h"

namespace platform {

// The standard 16-colour EGA palette as 8-bit RGB triples.
extern const uint8_t kEgaPalette[16][3];

// Writes the frame to path as a whole file or not at all; false with a
// message in *error (when given) when it cannot.
bool write_frame_png(const Frame& frame, const std::string& path, std::string* error = nullptr);

}  // namespace platform

// SPDX-License-Identifier: GPL-2.0-or-later
// Text from a file or a path, made safe to print on a terminal: control
// bytes and C1 codes (which could move the cursor or change the terminal's
// state) and bytes that are not well-formed UTF-8 are written as \xNN;
// characters of other scripts stay as they are.
#pragma once

#include <string>

namespace platform {

std::string printable(const std::string& text);

}  // namespace platform

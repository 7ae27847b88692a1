// SPDX-License-Identifier: GPL-2.0-or-later
// Text from a file or a path, made safe to print on a terminal: control
// bytes (which could move the cursor or change the terminal's state) are
// written as \xNN.
#pragma once

#include <string>

namespace platform {

std::string printable(const std::string& text);

}  // namespace platform

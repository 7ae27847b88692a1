// SPDX-License-Identifier: GPL-2.0-or-later
// The program's version, as the title screen and --version show it.
#pragma once

namespace shell {

constexpr const char* kVersion = "1.5c";

}  // namespace shell

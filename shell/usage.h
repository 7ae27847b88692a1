// SPDX-License-Identifier: GPL-2.0-or-later
// What "kaviron --help" and "kaviron --version" print.
#pragma once

#include <string>

namespace shell {

std::string usage_text();
std::string version_text();

}  // namespace shell

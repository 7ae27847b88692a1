// SPDX-License-Identifier: GPL-2.0-or-later
// The program's version, as the title screen and --version show it. The
// build reads this line for the Debian package's version, and the manual
// page and the metainfo's newest release name the same one.
#pragma once

namespace shell {

constexpr const char* kVersion = "1.5c";

}  // namespace shell

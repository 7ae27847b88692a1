// SPDX-License-Identifier: GPL-2.0-or-later
// File-name patterns as the file chooser takes them: "*" stands for any
// run of characters, "?" for any one, letters match in either case, and a
// pattern ending in ".*" also takes names without an extension ("*.*" takes
// every name).
#pragma once

#include <string>

namespace editor {

bool name_matches(const std::string& pattern, const std::string& name);

}  // namespace editor

// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/search_pattern.h"

namespace editor {

// Holds the current file pattern, which starts as the default and can be reset to it.
std::string search_pattern = kDefaultSearchPattern;

void reset_search_pattern() {
  search_pattern = kDefaultSearchPattern;
}

}  // namespace editor

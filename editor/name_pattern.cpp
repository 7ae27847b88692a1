// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/name_pattern.h"

#include <vector>

namespace editor {
namespace {

char folded(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Matching by the positions reached so far, so no pattern takes more than
// pattern length times name length steps.
bool glob_matches(const std::string& pattern, const std::string& name) {
  std::vector<bool> reach(name.size() + 1, false);
  reach[0] = true;
  for (char p : pattern) {
    std::vector<bool> next(name.size() + 1, false);
    for (size_t i = 0; i <= name.size(); ++i) {
      if (!reach[i]) continue;
      if (p == '*') {
        for (size_t k = i; k <= name.size(); ++k) next[k] = true;
        break;
      }
      if (i < name.size() && (p == '?' || folded(p) == folded(name[i]))) next[i + 1] = true;
    }
    reach.swap(next);
  }
  return reach[name.size()];
}

}  // namespace

bool name_matches(const std::string& pattern, const std::string& name) {
  if (glob_matches(pattern, name)) return true;
  const size_t n = pattern.size();
  return n >= 2 && pattern.compare(n - 2, 2, ".*") == 0 && name.find('.') == std::string::npos &&
         glob_matches(pattern.substr(0, n - 2), name);
}

}  // namespace editor

// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/kav_text/source_lines.h"

#include "document/unicode_text.h"

namespace kavtext {

std::vector<SourceLine> source_lines(std::string_view source) {
  std::vector<SourceLine> lines;
  int number = 0;
  for (std::string_view line : doc::split_text_lines(source)) {
    ++number;
    if (!line.empty() && line.front() == '#') continue;
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    lines.push_back({number, line});
  }
  return lines;
}

}  // namespace kavtext

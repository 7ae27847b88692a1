// SPDX-License-Identifier: GPL-2.0-or-later
// Psalm 23 as a UTF-8 text file of pointed Hebrew that a document holds
// whole, for the tests and benchmarks that open text files.
#pragma once

#include <string>
#include <utility>

#include "tests/harness/program_run.h"

namespace harness {

// The psalm from its UTF-8 source, without the comment line, with the sof
// pasuq and maqaf written as the ":" and "-" that a document holds.
inline std::string psalm_23_text() {
  std::string text = read_text_file(KAVIRON_SOURCE_DIR "/data/src/PSALM23.KAV.txt");
  text = text.substr(text.find('\n') + 1);
  for (const auto& [from, to] :
       {std::pair<std::string, std::string>{"\u05C3", ":"}, {"\u05BE", "-"}}) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from)) {
      text.replace(at, from.size(), to);
    }
  }
  return text;
}

}  // namespace harness

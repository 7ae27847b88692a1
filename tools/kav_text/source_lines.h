// SPDX-License-Identifier: GPL-2.0-or-later
// The lines of a UTF-8 source text, with their line numbers for messages.
// A line that starts with "#" is a comment; trailing blanks are dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kavtext {

struct SourceLine {
  int number;  // 1-based, in the source file
  std::string_view text;
};

std::vector<SourceLine> source_lines(std::string_view source);

// Collects messages of the form "NAME:LINE: text".
struct Messages {
  std::string file;
  std::vector<std::string> list;
  void add(int line, const std::string& text) {
    list.push_back(file + ":" + std::to_string(line) + ": " + text);
  }
};

}  // namespace kavtext

// SPDX-License-Identifier: GPL-2.0-or-later
// The rules every line of a document keeps, checked by the fuzzers of the
// readers that fill one; a broken rule aborts the run.
#pragma once

#include <cstdlib>
#include <vector>

#include "display/text_draw.h"
#include "document/text_line.h"

namespace fuzz {

inline void check(bool ok) {
  if (!ok) std::abort();
}

// A line end, a length within its limit, a vowel row as long as the text,
// both zero-terminated, no line-end or zero byte inside, the width measured.
// The lines as a document hands them to the formats' writers.
inline std::vector<const doc::TextLine*> line_pointers(const std::vector<doc::TextLine>& lines) {
  std::vector<const doc::TextLine*> pointers;
  for (const doc::TextLine& line : lines) pointers.push_back(&line);
  return pointers;
}

inline void check_line_rules(const doc::TextLine& line) {
  const uint8_t end = doc::line_end_of(line);
  check(end == doc::kSoftLineEnd || end == doc::kHardLineEnd);
  check(line.length >= 0 && line.length <= doc::length_limit_for(end));
  check(line.vowel_length == line.length);
  check(line.text[line.length + 1] == 0 && line.vowels[line.vowel_length] == 0);
  for (int i = 0; i < line.length; ++i) {
    check(line.text[i] != 0 && line.text[i] != 10 && line.text[i] != 13);
    check(line.vowels[i] != 0);
  }
  check(line.width == hebrew::display_text_width(line.text));
}

}  // namespace fuzz

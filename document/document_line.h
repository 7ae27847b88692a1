// SPDX-License-Identifier: GPL-2.0-or-later
// A document line as text in transit: the form the text-file conversion and
// the reading-order step hand each other.
#pragma once

#include <string>

namespace doc {

// One line of a document: display codes and a vowel row of the same length
// (0x20 no mark, an even code 156 to 176 a vowel mark, bit 0 a dagesh, the
// byte 1 a dagesh alone). No line end.
struct DocumentLine {
  std::string text;
  std::string vowels;
  bool operator==(const DocumentLine&) const = default;
};

}  // namespace doc

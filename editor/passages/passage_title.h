// SPDX-License-Identifier: GPL-2.0-or-later
// A passage's title for the list of passages: the first words of its first
// line, with their vowel marks, as a menu item's Hebrew label.
#pragma once

#include <string>

#include "toolkit/menu.h"

namespace editor {

// The most characters of the first line a title takes; it ends at a word.
constexpr int kTitleCharacters = 18;

struct PassageTitle {
  std::string keys;    // the key string of the letters
  std::string vowels;  // one byte a letter
  toolkit::PrecomposedLetter precomposed[2] = {};
};

// The title of the document file at path; empty keys when it has none (a
// file that cannot be read, or that holds no line).
PassageTitle passage_title(const std::string& path);

}  // namespace editor

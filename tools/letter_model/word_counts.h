// SPDX-License-Identifier: GPL-2.0-or-later
// The words of a Hebrew text and what they add up to: how often each letter
// follows each pair of symbols (a letter or the edge of the word), and how
// long the words are.
#pragma once

#include <cstdint>
#include <string_view>

#include "lessons/adaptive/letter_model_table.h"

namespace letter_model {

struct WordCounts {
  // [first][second][next], symbols as in the table: 0 the word's edge.
  uint32_t trigrams[lessons::kModelSymbols][lessons::kModelSymbols][lessons::kModelSymbols] = {};
  // [length]; longer words are counted at the longest length.
  uint32_t lengths[lessons::kLongestModelWord + 1] = {};
  uint32_t words = 0;
};

// Adds the words of a UTF-8 text: runs of Hebrew letters, vowel points and
// cantillation marks left out, anything else between words. A line that
// starts with "#" is a comment.
void count_words(std::string_view text, WordCounts& counts);

}  // namespace letter_model

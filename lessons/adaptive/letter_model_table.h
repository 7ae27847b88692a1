// SPDX-License-Identifier: GPL-2.0-or-later
// The letter model of Hebrew words that the adaptive course makes its words
// from, as tools/letter_model counts it from the shipped texts: how often
// each letter follows each pair of symbols, and how long words are.
#pragma once

#include <cstdint>

namespace lessons {

// Symbols: 0 is the edge of a word (before its first letter, after its
// last), 1 to 27 the letters Aleph to Tav, in the order of their display
// codes (display code - 127).
constexpr int kModelSymbols = 28;
constexpr uint8_t kWordEdge = 0;
// Words of this many letters or more are counted at this length.
constexpr int kLongestModelWord = 12;

// How often next followed first and second in the words counted.
struct LetterTrigram {
  uint8_t first;
  uint8_t second;
  uint8_t next;
  uint32_t count;
};

extern const LetterTrigram kLetterTrigrams[];
extern const int kLetterTrigramCount;
// How many words had each length (index 0 unused).
extern const uint32_t kWordLengthCounts[kLongestModelWord + 1];

}  // namespace lessons

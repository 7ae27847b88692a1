// SPDX-License-Identifier: GPL-2.0-or-later
// The letter model as the word maker reads it: the chances of each letter
// (or of the word's end) after the two symbols before it, after the one
// before it, and on its own, from the counts of letter_model_table.
#pragma once

#include <cstdint>

#include "lessons/adaptive/letter_model_table.h"

namespace lessons {

class LetterModel {
 public:
  LetterModel();

  // How often next followed first and second; and how often anything did.
  uint32_t trigram(int first, int second, int next) const { return tri_[first][second][next]; }
  uint32_t after_pair(int first, int second) const { return pair_total_[first][second]; }
  // How often next followed second, whatever came before it.
  uint32_t bigram(int second, int next) const { return bi_[second][next]; }
  uint32_t after_one(int second) const { return one_total_[second]; }
  // How often a letter was written at all (the word's edge: 0), and all
  // letters together.
  uint32_t letter(int symbol) const { return uni_[symbol]; }
  uint32_t letters() const { return letters_; }
  // How many words had each length, 1 to kLongestModelWord.
  uint32_t words_of_length(int length) const { return kWordLengthCounts[length]; }

 private:
  uint32_t tri_[kModelSymbols][kModelSymbols][kModelSymbols] = {};
  uint32_t pair_total_[kModelSymbols][kModelSymbols] = {};
  uint32_t bi_[kModelSymbols][kModelSymbols] = {};
  uint32_t one_total_[kModelSymbols] = {};
  uint32_t uni_[kModelSymbols] = {};
  uint32_t letters_ = 0;
};

// The model of the shipped texts, made when it is first asked for.
const LetterModel& letter_model();

// The symbol of a letter's display code, and back.
inline int model_symbol_of(uint8_t code) {
  return code - 127;
}
inline uint8_t display_code_of_symbol(int symbol) {
  return static_cast<uint8_t>(symbol + 127);
}

}  // namespace lessons

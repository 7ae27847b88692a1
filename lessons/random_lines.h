// SPDX-License-Identifier: GPL-2.0-or-later
// The random drill lines of lessons 2 and 3: "words" of home keys, and lines
// of the ten column combinations.
#pragma once

#include <string>

namespace lessons {

// The ten keys of the middle row, which lesson 2 keeps and drills.
constexpr char kHomeKeys[] = "asdfghjkl;";

// The keys of the five final forms (Kaph, Mem, Nun, Pey and Tsadik Sofit).
bool is_final_form_key(char c);
// The keys of the letters that have a final form.
bool is_non_final_key(char c);
bool is_home_key(char c);

// Random words of 2 to 7 letters from set, separated by single spaces, until
// at least n characters (spaces included) are written: between n and n + 7
// characters in all. A final form never stands inside a word, and a letter
// that has a final form never ends one. The set must hold a letter of each
// kind.
std::string make_random_words(int n, const char* set);

// The ten combinations of a column's keys: the home key, the key above, the
// home key again, the key below, and a space.
constexpr int kDiagonalCombinations = 10;
extern const char* const diagonal_combinations[kDiagonalCombinations];
// Eight combinations in random order, none following itself (across lines
// too): 40 characters ending with a space.
std::string make_diagonal_line();

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
// The 27 letters of the Hebrew alphabet in alphabetical order, the 22
// letters with the 5 final forms after their letters: the key that types
// each one, its English and Hebrew names and the hints how it sounds.
#pragma once

namespace lessons {

struct LetterEntry {
  char key;                 // the key that types the letter; 0 ends the table
  const char* name;         // English name
  const char* hebrew_name;  // a key string
  const char* vowel_row;    // the marks under the Hebrew name
  const char* examples[3];  // fragments whose capitals spell the sound; null when absent
};

constexpr int kAlphabetLetters = 27;
// kAlphabetLetters rows and one with key 0 after them.
extern const LetterEntry alphabet_table[kAlphabetLetters + 1];

}  // namespace lessons

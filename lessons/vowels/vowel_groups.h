// SPDX-License-Identifier: GPL-2.0-or-later
// The course of the vowel marks teaches the marks of the Israeli standard's
// third level in six groups: qamats and patah; segol and tsere; hiriq,
// holam, qubuts and shuruk; sheva and the hatafs; the dagesh; the dots of
// Shin and Sin. Each group's drill has syllables of its marks and words
// whose marks are those of the group and of the groups before it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lessons {

constexpr int kVowelGroups = 6;

struct VowelGroup {
  const char* title;  // "Qamats and Patah", the title of its screens
  std::vector<uint8_t> marks;
  // The first drill line: syllables that bring in each mark in turn, as
  // display codes and their vowel row.
  const char* first_text;
  const char* first_vowels;
};
// Groups 1 to 6.
const VowelGroup& vowel_group(int group);
// The US keys of the group's marks, lit on the picture.
std::string keys_of_group(int group);

// A pointed word or line: display codes and their vowel row.
struct PointedText {
  std::string text, vowels;
  bool operator==(const PointedText&) const = default;
};

// The group a word belongs to: the last group any of its marks is taught
// in (a Vav with a dagesh and no vowel is shuruk, taught with the vowels;
// any other dagesh comes with the dagesh); 0 for a word without marks.
int group_of_word(const PointedText& word);
// The words of pointed lines: the runs of Hebrew letters between spaces and
// punctuation, words joined by a maqaf (the hyphen) taken together. Words
// that hold the four letters of the divine name are left out: a drill
// repeats its words.
std::vector<PointedText> words_of(const std::vector<PointedText>& lines);
// A line of syllables of the group's marks on letters that take them, and
// words of the group, picked at random (none longer than the line), of
// about `length` characters.
PointedText syllable_line(int group, int length);
PointedText word_line(const std::vector<PointedText>& words, int length);
// A syllable of one mark on a letter that takes it, one of the letters
// typed with letter_keys when one of them does: a hataf under a guttural,
// a dagesh in a letter whose sound it changes, with a vowel, a dot on Shin,
// with a vowel.
PointedText mark_syllable(uint8_t mark, const std::string& letter_keys);

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
// The words of the course of the vowel marks: its own list of common
// pointed words (VOWELS.KAV) and the pointed texts the program ships, read
// from the program's directory.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "lessons/vowel_groups.h"

namespace lessons {

// The files the words come from, in the program's directory.
constexpr const char* kVowelWordFiles[] = {"VOWELS.KAV", "LESSON4.KAV", "PSALM23.KAV",
                                           "PSALM133.KAV"};

// Reads the lines of a document file; false when it cannot be read.
// Documents are read above the lessons, so start-up fills this slot.
using PointedTextReader =
    std::function<bool(const std::string& path, std::vector<PointedText>& lines)>;
void set_pointed_text_reader(PointedTextReader reader);

// The words of a group from every file that can be read (none when none
// can), in the order they are first met.
std::vector<PointedText> words_of_group(int group);

void reset_vowel_words();

}  // namespace lessons

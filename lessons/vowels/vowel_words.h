// SPDX-License-Identifier: GPL-2.0-or-later
// The words of the course of the vowel marks: its own list of common
// pointed words (VOWELS.KAV) and the pointed texts the program ships, read
// from the program's directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "lessons/vowels/vowel_groups.h"

namespace lessons {

// The files the words come from, in the program's directory.
constexpr const char* kVowelWordFiles[] = {"VOWELS.KAV", "LESSON4.KAV", "PSALM23.KAV",
                                           "PSALM133.KAV"};

// The lines of the bytes of a document file (display codes and vowel rows),
// as many as a document holds.
std::vector<PointedText> pointed_lines_of(const uint8_t* data, size_t size);

// Reads the lines of the document file at path (display codes and vowel
// rows); false when it cannot be read. A damaged file gives the lines that
// could be read.
bool read_pointed_lines(const std::string& path, std::vector<PointedText>& lines);

// The words of a group from every file that can be read (none when none
// can), in the order they are first met.
std::vector<PointedText> words_of_group(int group);

}  // namespace lessons

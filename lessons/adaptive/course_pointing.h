// SPDX-License-Identifier: GPL-2.0-or-later
// The course's pseudo-words pointed with the marks a learner has met: every
// letter of a word but its last takes a vowel the letter can carry (a hataf
// only under a guttural, which takes no sheva), Lamed with holam is the
// precomposed letter, Shin has one of its dots, and a letter whose sound the
// dagesh changes takes it at a word's start and at times inside.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lessons/vowels/vowel_groups.h"

namespace lessons {

// A line of key characters with single spaces (make_course_line's) as
// display codes with their vowel row, pointed with `marks` only (mark codes,
// display/mark_keys.h); without marks, or with none that fit, its letters
// stay plain. The same seed gives the same pointing.
PointedText point_course_line(const std::string& keys, const std::vector<uint8_t>& marks,
                              uint64_t seed);

}  // namespace lessons

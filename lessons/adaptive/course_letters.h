// SPDX-License-Identifier: GPL-2.0-or-later
// The letters of the adaptive course in the order they are added: the home
// row's letters first, then the upper row's, then the lower row's, each row
// left to right as lessons 2 and 3 teach them, a final form right after its
// letter.
#pragma once

#include <cstdint>

namespace lessons {

constexpr int kCourseLetterCount = 27;
// The keys that type the letters, in the course's order: Shin, Dalet, Gimel,
// Kaph, Kaph Sofit, Ayin, Yod, Chet, Lamed; Kof, Raish, Aleph, Teth, Vav, Pe,
// Pey Sofit; Zayin, Samech, Bet, Heh, Nun, Nun Sofit, Mem, Mem Sofit,
// Tsadik, Tsadik Sofit, Tav.
constexpr char kCourseKeys[kCourseLetterCount + 1] = "asdflghjkertyup;zxcvbinom.,";

// The place in the course's order of a display code, or -1 for one that is
// not a letter.
int course_place_of(uint8_t code);
// The display code of the letter at a place of the order.
uint8_t course_letter_code(int place);

}  // namespace lessons

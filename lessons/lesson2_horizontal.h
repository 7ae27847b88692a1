// SPDX-License-Identifier: GPL-2.0-or-later
// Lesson 2: the ten home keys of the middle row with both hands. The other
// keys lose their Hebrew letters, the hands and index fingers are shown on
// the keyboard, each hand drills a fixed line, eleven short phrases follow
// and then up to 200 lines of random home-key words.
#pragma once

namespace lessons {

void run_horizontal_lesson();

struct Phrase {
  const char* text;       // a key string
  const char* vowel_row;  // its marks
};
constexpr int kLesson2Phrases = 11;
extern const Phrase lesson2_phrases[kLesson2Phrases];

// Hides the Hebrew letters of every key but the home keys.
void hide_all_but_home_letters();

}  // namespace lessons

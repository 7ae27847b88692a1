// SPDX-License-Identifier: GPL-2.0-or-later
// The pieces every lesson shares: the continue prompt, the typing drill with
// its moving cursor and error marks, the line result with the repeat
// question, and the animation of the hands' key groups.
#pragma once

#include <cstdint>

namespace lessons {

// "Press any key to continue " at (0, y) in grey, then a pause until a key,
// or until a key or ms milliseconds.
void show_continue_prompt(int y, int ms = -1);

// The drill's line stands this far left of the screen's right edge; after
// this long without a key the key to press blinks; a wrong key sounds this
// low tone this long.
constexpr int kDrillRightMargin = 20;
constexpr int kDrillPatienceMs = 5000;
constexpr int kDrillErrorHz = 150;
constexpr int kDrillErrorBeepMs = 150;

// The 9 by 13 cursor drawn under the character to type, as a kit image.
const void* typing_cursor_image();

// Shows a line of Hebrew (a key string with its vowel row, which may be
// empty) right to left at y and lets the learner type it. Returns the
// number of errors; "+" ends the line at once with none.
int type_line(int y, const char* text, const char* vowel_row);

// The result of a line at y; returns 1 when the learner asked to repeat it.
int show_line_result(int y, int errors, int length);

// Shows which keys the right hand and the left hand serve, the right first,
// blinking each group in turn until a key is pressed.
void show_key_groups(const char* left_keys, const char* left_label, const char* right_keys,
                     const char* right_label);

}  // namespace lessons

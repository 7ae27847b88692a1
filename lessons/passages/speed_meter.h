// SPDX-License-Identifier: GPL-2.0-or-later
// The speed meter of timed typing: the typing rate in words per minute, with
// one decimal, in the speed box of the keyboard picture.
#pragma once

#include <cstdint>
#include <string>

#include "lessons/passages/typing_clock.h"

namespace lessons {

// The rate in tenths of a word per minute over the clock time counted,
// truncated: 16-bit seconds and a 32-bit quotient cut to 16 bits, so the
// rate is 0 before the first second and once the seconds pass 32767.
int16_t typing_rate_tenths(int16_t words, const ElapsedTime& time);
// "Words/Min: " and the rate with its decimal.
std::string speed_text(int16_t words, const ElapsedTime& time);

// The box whole, with the rate of no words.
void reset_speed_box();
// The face wiped and the rate of words over the time shown.
void show_speed(int16_t words, const ElapsedTime& time);
// Mode kWholeBox draws the frame too; kUpdateBox only fills the face again.
void draw_speed_box(int mode, int16_t words, const ElapsedTime& time);

}  // namespace lessons

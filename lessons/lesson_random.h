// SPDX-License-Identifier: GPL-2.0-or-later
// The lessons' random numbers: a small generator of 0 to 32767 and an
// index that never repeats the previous one.
#pragma once

#include <cstdint>

namespace lessons {

void seed_random(uint32_t seed);
// The next number from 0 to 32767.
int next_random();
// A value from 0 to n - 1 that differs from the previous result, across
// lessons too. n below 2 allows no other value and gives 0.
int random_index(int n);
int last_random_index();

// Back to the unseeded generator and no previous index (tests).
void reset_lesson_random();

}  // namespace lessons

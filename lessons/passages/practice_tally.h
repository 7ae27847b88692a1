// SPDX-License-Identifier: GPL-2.0-or-later
// What a run of passage practice counts, for the run and its record.
#pragma once

#include <cstdint>

#include "lessons/passages/typing_clock.h"

namespace lessons {

// What one run counted: the keys judged, the wrong ones among them, the
// words finished (a space, or a space or Enter at a line's end, typed right
// after a word), whether the passage was typed to its end (rather than left
// with Esc), and the time the clock showed when the run ended.
struct PracticeTally {
  int keystrokes = 0;
  int errors = 0;
  int16_t words = 0;
  bool finished = false;
  ElapsedTime time;
};

}  // namespace lessons

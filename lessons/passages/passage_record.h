// SPDX-License-Identifier: GPL-2.0-or-later
// A run of passage practice in the learner's practice record: the keys
// judged in it, recorded as one line when the run ends.
#pragma once

#include <cstdint>

#include "lessons/passages/passage_practice.h"
#include "lessons/practice_record.h"
#include "toolkit/key_input.h"

namespace lessons {

// Lesson 4 when the lesson runs the practice, else the passages.
Activity practice_activity();

// Records a key of the run, judged by judge_key from the tally before to
// the tally after, the cursor having moved or not: a character right or
// wrong against the display code asked, which is kept as the code of the
// key that types it (a Shin with its dot as Shin, a line end as the space).
// An Enter that matched nothing answers nothing; the keys that are not
// judged restart the interval, and those that move the cursor start a new
// place. Wrong keys at the same place after the first are extra keys.
void record_practice_key(LineRecording& recording, const toolkit::Key& key, uint8_t expected,
                         const PracticeTally& before, const PracticeTally& after,
                         bool cursor_moved);

}  // namespace lessons

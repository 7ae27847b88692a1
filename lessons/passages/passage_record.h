// SPDX-License-Identifier: GPL-2.0-or-later
// A run of passage practice in the learner's practice record: the keys
// judged in it, recorded as one line when the run ends.
#pragma once

#include <vector>

#include "lessons/passages/practice_tally.h"
#include "lessons/practice_record.h"
#include "lessons/vowels/pointed_keys.h"

namespace lessons {

// Lesson 4 when the lesson runs the practice, else the passages.
Activity practice_activity();

// Records what judge_key judged of one key: each key right or wrong against
// what was asked, each mark a key of its own. A key that was not counted
// (a move, Back Space) restarts the interval, and one that moved the cursor
// starts a new place; a key judged wrong leaves its place asked, so that
// the wrong keys there after the first are extra keys. An Enter that
// matched nothing was counted but answers nothing.
void record_practice_keys(LineRecording& recording, const std::vector<JudgedKey>& judged,
                          bool counted, bool cursor_moved);

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
// "Adaptive practice" of My progress: a course that starts with six letters
// and adds the next whenever the record shows every open letter mastered,
// over lines of pseudo-words that drill the letters that need it.
#pragma once

#include "lessons/adaptive/course_rule.h"

namespace lessons {

// The view of the course's state, from which the learner practises, sets
// the target speed (target_wpm, a setting) or starts the course again;
// returns with the screen cleared. With type_marks (the choice passage
// practice keeps) the words are pointed.
void run_adaptive_course(int& target_wpm, bool type_marks);

// Drill lines of the course in the lesson runner until Esc, each recorded,
// the state read again from the record after each. With type_marks the
// words carry the marks met in the course of the vowel marks, typed and
// recorded as keys of their own; plain while none was met.
void practise_course(int target_wpm, bool type_marks);

// The state view itself, for the state given; what the learner chose. A
// changed target is left in target_wpm.
enum class CourseViewChoice { kPractise, kRestart, kTargetChanged, kLeave };
CourseViewChoice show_course_view(const CourseState& state, int& target_wpm);

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
// The adaptive course in the practice record: its lines are drill lines of
// the activity "adaptive", and a line of "adaptive-start" without keys marks
// where the course began again. Its state is read from them alone, so it
// needs no store of its own and survives every restart.
#pragma once

#include "lessons/adaptive/course_rule.h"

namespace lessons {

constexpr const char* kCourseStartActivity = "adaptive-start";

// The state from the lines since the last start; the first six letters open
// when there are none, or when there is no record (already reported).
CourseState read_course_state(int target_wpm);
// Marks a new start; false when it could not be written (reported).
bool mark_course_start();

}  // namespace lessons

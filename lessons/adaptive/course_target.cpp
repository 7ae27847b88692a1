// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/adaptive/course_target.h"

namespace lessons {

int course_target_wpm = kDefaultTargetWpm;

void reset_course_target() {
  course_target_wpm = kDefaultTargetWpm;
}

}  // namespace lessons

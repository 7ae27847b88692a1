// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/adaptive/course_record.h"

#include "lessons/adaptive/course_tally.h"
#include "lessons/practice_record.h"
#include "platform/wall_clock.h"

namespace lessons {

CourseState read_course_state(int target_wpm) {
  CourseTally tally;
  use_practice_record([&](platform::PracticeStore& store, std::string& error) {
    return store.course_keys(
        activity_name(Activity::kAdaptive), kCourseStartActivity,
        [&](const platform::RecordedKey& key) { return tally.add(key); }, error);
  });
  return course_state(tally.letters_asked(), tally.presses(), target_wpm);
}

bool mark_course_start() {
  platform::PracticeLine start;
  start.activity = kCourseStartActivity;
  start.started_at = platform::wall_clock_seconds();
  start.day = platform::local_day_of(start.started_at);
  return use_practice_record([&](platform::PracticeStore& store, std::string& error) {
    return store.write_line(start, error);
  });
}

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
// The course's state from its keys in the practice record: the keys are
// read from the newest back, and the tally keeps each letter's last 30
// presses and the letters asked for, until every letter asked for has its
// 30 presses or the keys run out.
#pragma once

#include "lessons/adaptive/course_rule.h"
#include "platform/practice_store.h"

namespace lessons {

class CourseTally {
 public:
  // Takes the next key, newest first; false when the tally needs no more.
  // It stops only between lines, so a line is counted whole.
  bool add(const platform::RecordedKey& key);

  int letters_asked() const { return letters_asked_; }
  const LetterPresses (&presses() const)[kCourseLetterCount] { return presses_; }

 private:
  bool has_enough() const;

  LetterPresses presses_[kCourseLetterCount] = {};
  int letters_asked_ = 0;
  int64_t line_id_ = -1;
};

}  // namespace lessons

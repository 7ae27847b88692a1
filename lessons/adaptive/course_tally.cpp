// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/adaptive/course_tally.h"

#include <algorithm>

namespace lessons {

bool CourseTally::has_enough() const {
  if (letters_asked_ == 0) return false;
  return std::all_of(presses_, presses_ + letters_asked_,
                     [](const LetterPresses& p) { return p.presses >= kConfidencePresses; });
}

bool CourseTally::add(const platform::RecordedKey& key) {
  if (key.line_id != line_id_) {
    if (has_enough()) return false;
    line_id_ = key.line_id;
  }
  const int place = course_place_of(key.expected);
  if (place < 0) return true;
  letters_asked_ = std::max(letters_asked_, place + 1);
  LetterPresses& p = presses_[place];
  if (p.presses >= kConfidencePresses) return true;
  ++p.presses;
  if (!key.correct) return true;
  ++p.right;
  if (key.position > 0) {
    ++p.timed;
    p.timed_ms += std::clamp(key.interval_ms, 0, kLongestTimedPressMs);
  }
  return true;
}

}  // namespace lessons

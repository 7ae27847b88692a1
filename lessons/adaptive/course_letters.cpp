// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/adaptive/course_letters.h"

#include "display/keyboard_map.h"

namespace lessons {

int course_place_of(uint8_t code) {
  if (code < keymap::kAleph || code > keymap::kTav) return -1;
  for (int place = 0; place < kCourseLetterCount; ++place) {
    if (course_letter_code(place) == code) return place;
  }
  return -1;
}

uint8_t course_letter_code(int place) {
  return keymap::display_code_of(static_cast<uint8_t>(kCourseKeys[place]));
}

}  // namespace lessons

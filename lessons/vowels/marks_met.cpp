// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/vowels/marks_met.h"

#include <algorithm>

#include "display/mark_keys.h"
#include "lessons/practice_record.h"

namespace lessons {

std::vector<uint8_t> marks_met_in_course() {
  std::vector<uint8_t> codes;
  const bool read = use_practice_record([&](platform::PracticeStore& store, std::string& error) {
    return store.codes_asked(activity_name(Activity::kVowelMarks), codes, error);
  });
  if (!read) return {};
  std::erase_if(codes, [](uint8_t code) { return !keymap::is_mark_code(code); });
  return codes;
}

}  // namespace lessons

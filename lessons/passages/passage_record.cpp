// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/passages/passage_record.h"

#include "display/keyboard_map.h"

namespace lessons {

Activity practice_activity() {
  return drill_activity() == Activity::kLesson4 ? Activity::kLesson4 : Activity::kPassage;
}

void record_practice_key(LineRecording& recording, const toolkit::Key& key, uint8_t expected,
                         const PracticeTally& before, const PracticeTally& after,
                         bool cursor_moved) {
  if (after.keystrokes == before.keystrokes) {
    recording.restart_interval();
    // The cursor moved elsewhere: what follows is asked at another place.
    if (cursor_moved) recording.next_place();
    return;
  }
  const bool wrong = after.errors > before.errors;
  // A right character moves the cursor on (the last one ends the run).
  if (!wrong && !cursor_moved && !after.finished) return;
  const uint8_t asked_key = key_for_code(expected);
  const uint8_t asked = asked_key != 0 ? keymap::display_code_of(asked_key) : expected;
  recording.key(asked, key.character, !wrong);
}

}  // namespace lessons

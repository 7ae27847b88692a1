// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/passages/passage_record.h"

namespace lessons {

Activity practice_activity() {
  return drill_activity() == Activity::kLesson4 ? Activity::kLesson4 : Activity::kPassage;
}

void record_practice_keys(LineRecording& recording, const std::vector<JudgedKey>& judged,
                          bool counted, bool cursor_moved) {
  if (!counted) {
    recording.restart_interval();
    // The cursor moved elsewhere: what follows is asked at another place.
    if (cursor_moved) recording.next_place();
    return;
  }
  recording.judged(judged);
}

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/adaptive/course_rule.h"

#include <algorithm>

namespace lessons {

LetterConfidence letter_confidence(const LetterPresses& p, int target_wpm) {
  LetterConfidence c;
  c.presses = p.presses;
  if (p.presses > 0) c.accuracy = static_cast<double>(p.right) / p.presses;
  // Twelve thousand milliseconds a minute for each word of five characters.
  if (p.timed > 0 && p.timed_ms > 0) c.wpm = 12000.0 * p.timed / static_cast<double>(p.timed_ms);
  if (target_wpm > 0) c.confidence = c.wpm / target_wpm * c.accuracy;
  c.mastered =
      p.presses >= kConfidencePresses && c.accuracy >= kMasteredAccuracy && c.wpm >= target_wpm;
  return c;
}

bool CourseState::complete() const {
  if (unlocked < kCourseLetterCount) return false;
  return std::all_of(letters, letters + kCourseLetterCount,
                     [](const LetterConfidence& c) { return c.mastered; });
}

CourseState course_state(int letters_asked, const LetterPresses (&presses)[kCourseLetterCount],
                         int target_wpm) {
  CourseState state;
  for (int place = 0; place < kCourseLetterCount; ++place) {
    state.letters[place] = letter_confidence(presses[place], target_wpm);
  }
  state.unlocked = std::clamp(letters_asked, kFirstCourseLetters, kCourseLetterCount);
  const bool all_mastered = std::all_of(state.letters, state.letters + state.unlocked,
                                        [](const LetterConfidence& c) { return c.mastered; });
  if (all_mastered && state.unlocked < kCourseLetterCount) ++state.unlocked;
  // The weakest is looked for among the letters that hold back the next
  // one, when there are any; of equal confidences, the letter pressed less
  // (a letter not typed yet before all), then the letter added first.
  const bool any_unmastered = std::any_of(state.letters, state.letters + state.unlocked,
                                          [](const LetterConfidence& c) { return !c.mastered; });
  state.weakest = -1;
  for (int place = 0; place < state.unlocked; ++place) {
    const LetterConfidence& c = state.letters[place];
    if (any_unmastered && c.mastered) continue;
    const LetterConfidence* w = state.weakest < 0 ? nullptr : &state.letters[state.weakest];
    if (!w || c.confidence < w->confidence ||
        (c.confidence == w->confidence && c.presses < w->presses)) {
      state.weakest = place;
    }
  }
  return state;
}

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
// When the adaptive course adds a letter, and how sure the learner is of
// each: a run starts with the first six letters of the course's order, and
// the next is added when every letter open has, over its last 30 presses,
// an accuracy of at least 95% and a speed of at least the target. A
// letter's confidence is its speed over the target times its accuracy; the
// weakest open letter is the one of the lowest confidence among those not
// yet mastered (among all when every one is).
#pragma once

#include <cstdint>

#include "lessons/adaptive/course_letters.h"
#include "lessons/adaptive/course_target.h"

namespace lessons {

constexpr int kFirstCourseLetters = 6;
constexpr int kConfidencePresses = 30;
constexpr double kMasteredAccuracy = 0.95;
// A right press counts in a letter's speed with at most this long: a pause
// away from the keyboard says nothing about how fast the letter is found.
constexpr int32_t kLongestTimedPressMs = 5000;

// A letter's last presses in the course, up to kConfidencePresses of them.
struct LetterPresses {
  int presses = 0;
  int right = 0;
  // The right presses that came after another key of their line, with the
  // time since that key (each up to kLongestTimedPressMs) added up: the
  // first key of a line is timed from the moment the line was shown.
  int timed = 0;
  int64_t timed_ms = 0;
};

struct LetterConfidence {
  int presses = 0;
  double accuracy = 0.0;  // 0 to 1; 0 without presses
  double wpm = 0.0;       // words of five characters a minute; 0 without timed presses
  double confidence = 0.0;
  bool mastered = false;
};

LetterConfidence letter_confidence(const LetterPresses& presses, int target_wpm);

// What the course stands at, from the presses of each letter (by place in
// the course's order) and how many letters of the order have been asked for
// since the course began.
struct CourseState {
  int unlocked = kFirstCourseLetters;
  int weakest = 0;  // the place of the weakest open letter
  LetterConfidence letters[kCourseLetterCount] = {};

  int newest() const { return unlocked - 1; }
  // Every letter open and mastered.
  bool complete() const;
};

// The letters asked for since the start stay open (they were open when
// asked); when every one of them is mastered, the next letter is added.
CourseState course_state(int letters_asked, const LetterPresses (&presses)[kCourseLetterCount],
                         int target_wpm);

}  // namespace lessons

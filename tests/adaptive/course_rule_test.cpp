// SPDX-License-Identifier: GPL-2.0-or-later
// The adaptive course's rule: which letters are open for the presses of
// each, which open letter is the weakest, and how the record's keys are
// tallied into the presses.
#include <gtest/gtest.h>

#include <vector>

#include "display/keyboard_map.h"
#include "lessons/adaptive/course_rule.h"
#include "lessons/adaptive/course_tally.h"

namespace {

using lessons::kCourseLetterCount;
using lessons::LetterPresses;

// Presses of one letter: how many, how many of them wrong, and the time
// before each right one.
struct Letter {
  int presses = 30;
  int wrong = 0;
  int ms = 300;  // 40 words a minute
};

LetterPresses presses_of(const Letter& l) {
  return {.presses = l.presses,
          .right = l.presses - l.wrong,
          .timed = l.presses - l.wrong,
          .timed_ms = static_cast<int64_t>(l.ms) * (l.presses - l.wrong)};
}

struct RuleCase {
  const char* what;
  int letters_asked;
  std::vector<Letter> letters;  // by place; the rest never pressed
  int unlocked;
  int weakest;
  int target_wpm = 30;
};

TEST(CourseRule, LettersOpenAndTheWeakestForThePressesOfEach) {
  const Letter good;
  const RuleCase cases[] = {
      {"nothing typed: the first six", 0, {}, 6, 0},
      {"the first six mastered: the seventh is added, with no presses the weakest",
       6,
       {good, good, good, good, good, good},
       7,
       6},
      {"29 presses are not enough", 6, {good, good, good, {.presses = 29}, good, good}, 6, 3},
      {"one miss in 30 is 96.7%: mastered", 6, {good, good, good, good, good, {.wrong = 1}}, 7, 6},
      {"two misses in 30 are 93.3%: not", 6, {good, good, {.wrong = 2}, good, good, good}, 6, 2},
      {"400 ms a letter is the target's 30 words a minute",
       6,
       {good, good, good, good, {.ms = 400}, good},
       7,
       6},
      {"401 ms a letter is below it", 6, {good, good, good, good, {.ms = 401}, good}, 6, 4},
      {"a higher target: 300 ms is 40 words a minute",
       6,
       {good, good, good, good, good, good},
       7,
       6,
       40},
      {"a higher target: 301 ms falls short",
       6,
       {good, good, {.ms = 301}, good, good, good},
       6,
       2,
       40},
      {"the slowest of the open letters is the weakest",
       7,
       {good, good, good, {.ms = 500}, good, good, {.ms = 450}},
       7,
       3},
      {"misses weigh against speed: 90% at 40 wpm is below 100% at 34.3",
       7,
       {good, good, {.wrong = 3}, good, good, {.ms = 350}, good},
       7,
       2},
      {"of equal confidences the letter pressed less",
       6,
       {{.wrong = 30}, {.presses = 10, .wrong = 10}, {.wrong = 30}},
       6,
       3},
      {"letters asked stay open although no longer mastered",
       9,
       {good, {.wrong = 10}, good, good, good, good, good, good, good},
       9,
       1},
      {"the last letter added, never a 28th", 27, std::vector<Letter>(27, good), 27, 0},
  };
  for (const RuleCase& c : cases) {
    LetterPresses presses[kCourseLetterCount] = {};
    for (size_t i = 0; i < c.letters.size(); ++i) presses[i] = presses_of(c.letters[i]);
    const lessons::CourseState state =
        lessons::course_state(c.letters_asked, presses, c.target_wpm);
    EXPECT_EQ(state.unlocked, c.unlocked) << c.what;
    EXPECT_EQ(state.weakest, c.weakest) << c.what;
    EXPECT_EQ(state.complete(), c.unlocked == 27 && c.letters_asked == 27) << c.what;
  }
}

TEST(CourseRule, ConfidenceIsSpeedOverTargetTimesAccuracy) {
  const lessons::LetterConfidence c =
      lessons::letter_confidence(presses_of({.presses = 20, .wrong = 4, .ms = 600}), 30);
  EXPECT_EQ(c.presses, 20);
  EXPECT_DOUBLE_EQ(c.accuracy, 0.8);
  EXPECT_DOUBLE_EQ(c.wpm, 20.0);
  EXPECT_DOUBLE_EQ(c.confidence, 20.0 / 30.0 * 0.8);
  EXPECT_FALSE(c.mastered);
  const lessons::LetterConfidence none = lessons::letter_confidence({}, 30);
  EXPECT_EQ(none.accuracy, 0.0);
  EXPECT_EQ(none.wpm, 0.0);
  EXPECT_EQ(none.confidence, 0.0);
}

class CourseTallyTest : public ::testing::Test {
 protected:
  static platform::RecordedKey key(int64_t line, int position, char typed_key, bool correct,
                                   int32_t interval_ms) {
    return {.line_id = line,
            .position = position,
            .expected = keymap::display_code_of(static_cast<uint8_t>(typed_key)),
            .correct = correct,
            .interval_ms = interval_ms};
  }
};

TEST_F(CourseTallyTest, KeepsTheLast30PressesOfEachLetterNewestFirst) {
  lessons::CourseTally tally;
  // The newest 30 presses of Shin ("a") are right and quick; older ones,
  // all wrong, are past the 30 and do not count.
  for (int i = 0; i < 30; ++i) EXPECT_TRUE(tally.add(key(9, 30 - i, 'a', true, 250)));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(tally.add(key(9, 5 - i, 'a', false, 250)));
  const LetterPresses& shin = tally.presses()[0];
  EXPECT_EQ(shin.presses, 30);
  EXPECT_EQ(shin.right, 30);
  EXPECT_EQ(shin.timed_ms, 30 * 250);
}

TEST_F(CourseTallyTest, TimesOnlyRightPressesAfterAKeyAndCutsPauses) {
  lessons::CourseTally tally;
  tally.add(key(3, 4, 'd', true, 9000));  // a pause: counted as 5 s
  tally.add(key(3, 3, 'd', false, 200));  // wrong: not timed
  tally.add(key(3, 2, ' ', true, 100));   // no letter
  tally.add(key(3, 0, 'd', true, 1500));  // the line's first key: since it was shown
  const LetterPresses& gimel = tally.presses()[2];
  EXPECT_EQ(gimel.presses, 3);
  EXPECT_EQ(gimel.right, 2);
  EXPECT_EQ(gimel.timed, 1);
  EXPECT_EQ(gimel.timed_ms, 5000);
  EXPECT_EQ(tally.letters_asked(), 3);
}

TEST_F(CourseTallyTest, LettersAskedIsTheFurthestPlaceOfTheOrder) {
  lessons::CourseTally tally;
  tally.add(key(1, 0, 'h', true, 300));  // Yod, the seventh letter
  tally.add(key(1, 1, 'a', true, 300));
  EXPECT_EQ(tally.letters_asked(), 7);
  tally.add(key(1, 2, 'x', true, 300));  // Samech, the eighteenth
  EXPECT_EQ(tally.letters_asked(), 18);
}

TEST_F(CourseTallyTest, StopsBetweenLinesOnceEveryLetterAskedHasItsPresses) {
  lessons::CourseTally tally;
  int64_t line = 100;
  for (int round = 0; round < 30; ++round, --line) {
    for (int i = 0; i < 6; ++i) {
      ASSERT_TRUE(tally.add(key(line, 5 - i, lessons::kCourseKeys[i], true, 300)));
    }
  }
  // The 30th line gave every letter its 30th press; the line after it is
  // not wanted.
  EXPECT_FALSE(tally.add(key(line, 0, 'a', true, 300)));
  EXPECT_EQ(tally.letters_asked(), 6);
}

}  // namespace

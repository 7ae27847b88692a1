// SPDX-License-Identifier: GPL-2.0-or-later
// Golden screens of the lessons: a letter of lesson 1 with its chain of
// pronunciation parts, a drill line with error marks, and lesson 2's rest
// positions with the letters of the keys off the home row hidden.
#include <gtest/gtest.h>

#include "lessons/lesson_runner.h"
#include "lessons/typing_drill.h"
#include "tests/harness/script_steps.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using script::kExit;

TEST(LessonGoldens, ZayinInTheAlphabeticalPass) {
  // Past the title, lesson 1 from the menu, both text screens, Aleph to Vav.
  const std::string dir = harness::scratch_dir("golden-zayin");
  const std::string shot = dir + "zayin.png";
  const auto result = harness::run_script(
      dir, "key Enter\ntype 1\nkey Enter\nkey Enter\nkey Enter\ntype tcdsvu\nwait 100\nshot " +
               shot + "\nkey Esc\n" + kExit);
  EXPECT_EQ(result.exit_code, 0) << "Esc leaves the lesson for the menu, whose Exit ends";
  EXPECT_EQ(harness::compare_with_golden(shot, "lesson1_zayin"), "");
}

TEST(LessonGoldens, Lesson2RestPositionsOverTheHomeKeys) {
  // Past the title, lesson 2 from the menu, its first screen, the hands and
  // their animation.
  const std::string dir = harness::scratch_dir("golden-lesson2");
  const std::string shot = dir + "rest.png";
  const auto result = harness::run_script(
      dir, "key Enter\ntype 2\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nwait 100\nshot " + shot +
               "\nkey Esc\n" + kExit);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(harness::compare_with_golden(shot, "lesson2_rest_positions"), "");
}

TEST(LessonGoldens, ADrillLineWithErrorMarksAndTheCursor) {
  // Two right keys, a wrong one, a right one, another wrong one; the cursor
  // then waits under the sixth character.
  lessons_test::LessonScreen screen(
      "golden-drill", false,
      "type kf\ntype x\nwait 200\nkey Space\ntype q\nwait 300\nshot $DIR/drill.png\nkey Esc\n");
  lessons::run_lesson_body([] { lessons::type_line(150, "kfj lfj fk", ""); });
  EXPECT_EQ(harness::compare_with_golden(screen.dir() + "drill.png", "drill_line_marks"), "");
}

}  // namespace

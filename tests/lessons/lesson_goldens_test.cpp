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
using script::kPastTitle;

// A lesson reached from the main menu, its screen taken, then Esc back to
// the menu, whose Exit ends the program.
struct LessonScreenCase {
  const char* name;    // the test's name and its scratch folder
  const char* golden;  // the golden image
  const char* keys;    // after the title, up to the screen shown
};

void PrintTo(const LessonScreenCase& c, std::ostream* os) {
  *os << c.golden;
}

class LessonMenuGoldens : public ::testing::TestWithParam<LessonScreenCase> {};

TEST_P(LessonMenuGoldens, Screen) {
  const LessonScreenCase& c = GetParam();
  const std::string dir = harness::scratch_dir(std::string("golden-") + c.name);
  const std::string shot = dir + "shot.png";
  const auto result = harness::run_script(
      dir, kPastTitle + c.keys + "wait 100\nshot " + shot + "\nkey Esc\n" + kExit);
  EXPECT_EQ(result.exit_code, 0) << "Esc leaves the lesson for the menu, whose Exit ends";
  EXPECT_EQ(harness::compare_with_golden(shot, c.golden), "");
}

INSTANTIATE_TEST_SUITE_P(
    LessonGoldens, LessonMenuGoldens,
    ::testing::Values(
        // Lesson 1, both text screens, Aleph to Vav.
        LessonScreenCase{"ZayinInTheAlphabeticalPass", "lesson1_zayin",
                         "type 1\nkey Enter\nkey Enter\nkey Enter\ntype tcdsvu\n"},
        // Lesson 2, its first screen, the hands and their animation.
        LessonScreenCase{"Lesson2RestPositionsOverTheHomeKeys", "lesson2_rest_positions",
                         "type 2\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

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

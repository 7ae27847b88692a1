// SPDX-License-Identifier: GPL-2.0-or-later
// Passage practice and lesson 4 through the real program: "Full passages"
// over a passage in the program's directory, with goldens of a passage in
// the middle of typing and of the result; lesson 4 over LESSON4.KAV.
#include <gtest/gtest.h>

#include <string>

#include "tests/editor/help_test_support.h"
#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"

namespace {

using help_test::shot_of;

// Two lines, "That is the rule" and "the peace to her", in display codes;
// the first with a qamats under its second letter.
const std::string kPassage =
    "\x84\x8C\x8B\x84 \x80\x8C\r\n \x9C     \n"
    "\x99\x8C\x85\x9A \x8C\x84\r\n       \n";

// Past the title, "Full passages", "Practice typing", the file pattern (one
// passage matches, so no list) and the start prompt.
const std::string kToPractice = "key Enter\ntype 5\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n";
// The passages menu, then Exit from the main menu.
const std::string kLeave = "wait 100\nkey Esc\nwait 100\ntype 8\nkey Enter\n";

TEST(PassageProgram, APassageTypedRightAndWrongThenItsResult) {
  const std::string dir = harness::scratch_dir("passage-program");
  harness::write_text_file(dir + "P.KAV", kPassage);
  // Ten keys, one of them wrong: four right, a wrong Samech, the space,
  // two right; then after a while the Enter at the line end and a Shin.
  const harness::RunResult run = harness::run_script(
      dir, kToPractice +
               "wait 2000\ntype vkfv\ntype x\nwait 200\nkey Space\ntype tk\nwait 1500\nshot " +
               dir + "mid.png\nkey Enter\ntype a\nkey Esc\nwait 100\nshot " + dir +
               "result.png\nkey Enter\n" + kLeave);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(harness::compare_with_golden(dir + "mid.png", "passage_mid_typing"), "");
  EXPECT_EQ(harness::compare_with_golden(dir + "result.png", "passage_result"), "");
}

std::string lesson4_keys(int screens) {
  std::string keys = "key Enter\ntype 4\nkey Enter\n";
  for (int i = 0; i < screens; ++i) keys += "wait 100\nkey Space\n";
  return keys;
}

TEST(Lesson4Program, PracticeRunsOverTheLessonFileAndEscEndsTheLesson) {
  const std::string dir = harness::scratch_dir("lesson4");
  harness::write_text_file(dir + "LESSON4.KAV", kPassage);
  const harness::RunResult run = harness::run_script(
      dir, lesson4_keys(6) + "key Enter\ntype vkfv\nwait 100\nshot " + dir +
               "practice.png\nkey Esc\nwait 100\nkey Enter\nwait 100\ntype 8\nkey Enter\n");
  EXPECT_EQ(run.exit_code, 0) << "Esc ends practice, its result closes, the lesson ends";
  const help_test::Shot practice = shot_of(dir + "practice.png");
  EXPECT_GT(practice.count(14, 0, 0, 639, 31), 0) << "the typed letters";
  EXPECT_GT(practice.count(7, 0, 0, 639, 31), 0) << "the rest of the passage";
  EXPECT_EQ(practice.at(300, 473), 0) << "the keyboard picture stands at the bottom, no Esc line";
}

TEST(Lesson4Program, EscInTheScreensOrNoLessonFileEndInTheMainMenu) {
  const struct {
    const char* what;
    bool file;
    std::string keys;
  } cases[] = {
      {"Esc at the first screen", true, lesson4_keys(0) + "wait 100\nkey Esc\n"},
      {"Esc at the fifth screen", true, lesson4_keys(4) + "wait 100\nkey Esc\n"},
      {"no LESSON4.KAV: the error, then the main menu", false,
       lesson4_keys(6) + "wait 100\nkey Enter\n"},
  };
  for (const auto& c : cases) {
    const std::string dir = harness::scratch_dir("lesson4-esc");
    if (c.file) harness::write_text_file(dir + "LESSON4.KAV", kPassage);
    const harness::RunResult run =
        harness::run_script(dir, c.keys + "wait 100\ntype 8\nkey Enter\n");
    EXPECT_EQ(run.exit_code, 0) << c.what;
  }
}

TEST(Lesson4Program, TheShippedLessonFileIsPractised) {
  const std::string dir = harness::scratch_dir("lesson4-shipped");
  harness::write_text_file(
      dir + "LESSON4.KAV",
      harness::read_text_file(std::string(KAVIRON_SOURCE_DIR) + "/data/LESSON4.KAV"));
  const harness::RunResult run =
      harness::run_script(dir, lesson4_keys(6) + "key Enter\nwait 100\nshot " + dir +
                                   "shipped.png\nkey Esc\nwait 100\ntype 8\nkey Enter\n");
  EXPECT_EQ(run.exit_code, 0) << "Esc with nothing typed shows no result";
  const help_test::Shot shipped = shot_of(dir + "shipped.png");
  for (int row = 0; row < 8; ++row) {
    EXPECT_GT(shipped.count(7, 0, row * 32, 639, row * 32 + 31), 0) << "text row " << row + 1;
  }
}

}  // namespace

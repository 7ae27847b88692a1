// SPDX-License-Identifier: GPL-2.0-or-later
// Passage practice and lesson 4 through the real program: "Full passages"
// over a passage in the program's directory, with goldens of a passage in
// the middle of typing and of the result; lesson 4 over LESSON4.KAV.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "tests/editor/help_test_support.h"
#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"
#include "tests/practice/practice_fixture.h"

namespace {

using script::kExit;

using help_test::shot_of;

// Two lines, "That is the rule" and "the peace to her", in display codes;
// the first with a qamats under its second letter.
const std::string kPassage =
    "\x84\x8C\x8B\x84 \x80\x8C\r\n \x9C     \n"
    "\x99\x8C\x85\x9A \x8C\x84\r\n       \n";

// Past the title, "Full passages", "Practice typing", the file pattern (one
// passage matches, so no list), the question of the marks (the passage has
// one) and the start prompt.
const std::string kToPractice =
    "key Enter\ntype 5\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nwait 50\nkey Enter\n";
// The passages menu, then Exit from the main menu.
const std::string kLeave = "wait 100\nkey Esc\nwait 100\n" + kExit;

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
  // The result's speed is the one the record keeps for the run.
  const practice_test::Rows line = practice_test::query(
      dir + "progress.sqlite", "SELECT right_keys, typing_ms FROM practice_lines");
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(std::lround(platform::words_per_minute(std::stol(line[0][0]), std::stol(line[0][1]))),
            25)
      << "as the result says";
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
               "practice.png\nkey Esc\nwait 100\nkey Enter\nwait 100\n" + kExit);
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
  // The main menu as a fresh start shows it on Words repetition.
  const std::string fresh_dir = harness::scratch_dir("lesson4-menu");
  harness::run_script(fresh_dir, "key Enter\ntype 4\nwait 100\nshot " + fresh_dir + "menu.png\n");
  const std::string menu = harness::read_text_file(fresh_dir + "menu.png");
  ASSERT_FALSE(menu.empty());
  for (const auto& c : cases) {
    const std::string dir = harness::scratch_dir("lesson4-esc");
    if (c.file) harness::write_text_file(dir + "LESSON4.KAV", kPassage);
    const harness::RunResult run =
        harness::run_script(dir, c.keys + "wait 100\nshot " + dir + "menu.png\n" + kExit);
    EXPECT_EQ(run.exit_code, 0) << c.what;
    EXPECT_TRUE(harness::read_text_file(dir + "menu.png") == menu) << c.what;
    const bool told = std::any_of(run.events.begin(), run.events.end(), [](const std::string& e) {
      return e.find("message File \"") != std::string::npos &&
             e.find("LESSON4.KAV\" not found") != std::string::npos;
    });
    EXPECT_EQ(told, !c.file) << c.what;
  }
}

TEST(PassageProgram, ThePassagesAreListedWithTheirTitles) {
  // The shipped passages, and files that give no title: one empty, one of
  // bytes that are no document, one whose first line is all a long word.
  const std::string dir = harness::scratch_dir("passage-titles");
  for (const char* name : {"GENESIS.KAV", "ITTIM.KAV", "PSALM133.KAV", "PSALM23.KAV"}) {
    harness::write_text_file(
        dir + name, harness::read_text_file(std::string(KAVIRON_SOURCE_DIR) + "/data/" + name));
  }
  harness::write_text_file(dir + "EMPTY.KAV", "");
  harness::write_text_file(dir + "NOISE.KAV", std::string(400, '\xff'));
  harness::write_text_file(dir + "WORD.KAV",
                           std::string(40, '\x80') + "\r\n" + std::string(40, ' ') + "\n");
  const harness::RunResult run = harness::run_script(
      dir, "key Enter\ntype 5\nkey Enter\nkey Enter\nwait 100\nkey Enter\nwait 200\nshot " + dir +
               "list.png\nkey Esc\n" + kLeave);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(harness::compare_with_golden(dir + "list.png", "passages_with_titles"), "");
}

TEST(Lesson4Program, AMissingLessonFileInALongFolderIsToldWithinTheScreen) {
  // The folder's path alone is wider than the screen.
  std::string dir = harness::scratch_dir("lesson4-long-folder");
  for (int i = 0; i < 3; ++i) dir += "a-folder-of-an-installed-copy-of-the-program/";
  std::filesystem::create_directories(dir);
  const harness::RunResult run =
      harness::run_script(dir, lesson4_keys(6) + "wait 100\nshot " + dir +
                                   "message.png\nkey Enter\nwait 100\n" + kExit);
  EXPECT_EQ(run.exit_code, 0);
  const help_test::Shot shot = shot_of(dir + "message.png");
  // The box ends before the screen's right edge: the path was shortened,
  // so its file name and "not found" are in the box.
  int box_rows = 0, rows_at_the_edge = 0;
  for (int y = 0; y < 480; ++y) {
    box_rows += shot.at(320, y) == 2;  // the box's green fill
    rows_at_the_edge += shot.at(320, y) == 2 && shot.at(639, y) != 0;
  }
  EXPECT_GT(box_rows, 10) << "the message box is shown";
  EXPECT_EQ(rows_at_the_edge, 0) << "nothing of the box at the screen's edge";
}

TEST(Lesson4Program, TheShippedLessonFileIsPractised) {
  const std::string dir = harness::scratch_dir("lesson4-shipped");
  harness::write_text_file(
      dir + "LESSON4.KAV",
      harness::read_text_file(std::string(KAVIRON_SOURCE_DIR) + "/data/LESSON4.KAV"));
  const harness::RunResult run =
      harness::run_script(dir, lesson4_keys(6) + "key Enter\nwait 100\nshot " + dir +
                                   "shipped.png\nkey Esc\nwait 100\n" + kExit);
  EXPECT_EQ(run.exit_code, 0) << "Esc with nothing typed shows no result";
  const help_test::Shot shipped = shot_of(dir + "shipped.png");
  for (int row = 0; row < 8; ++row) {
    EXPECT_GT(shipped.count(7, 0, row * 32, 639, row * 32 + 31), 0) << "text row " << row + 1;
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// Lesson 1 and the picture cache through the real program: every script
// passes the title with a key and picks "The Hebrew Aleph Beth" in the main
// menu; the menu's Exit at the end gives exit code 0, so a script that left
// the lesson too early or too late runs out and ends with 3.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "lessons/alphabet_table.h"
#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"

namespace {

const std::string kToLesson1 = "key Enter\ntype 1\nkey Enter\n";
const std::string kExit = "wait 100\n" + script::kExit;

// One key per letter in table order with nothing between them, so the result fits behind a single
// "type " and substr can cut it by letter: index 5 is the sixth letter.
std::string alphabet_keys() {
  std::string keys;
  for (int i = 0; i < lessons::kAlphabetLetters; ++i) keys += lessons::alphabet_table[i].key;
  return keys;
}

// Counts lines, not occurrences: the comparison adds 0 or 1 for each line.
int count_with(const harness::RunResult& run, const std::string& word) {
  int n = 0;
  for (const std::string& line : run.events) n += line.find(word) != std::string::npos;
  return n;
}

struct LessonCase {
  const char* what;
  std::string keys;  // from the first text screen on
  // Compared with both the starts and the ends of the beeps, so a tone left sounding fails the
  // case too.
  int tones;
};

TEST(Lesson1Program, PassesSkipsAndEscEndInTheMainMenu) {
  // The wrong-key case types five letters, then 1 and Q against the sixth, each with a wait that
  // lets its beep end. substr(5, 20) resumes at that sixth letter, and "A," supplies the last two:
  // 5 + 20 + 2 = 27 keys.
  const LessonCase cases[] = {
      {"the alphabetical pass, then an arrow",
       "key Enter\nkey Enter\ntype " + alphabet_keys() + "\nkey Right\n", 0},
      {"wrong keys beep, a capital A is Shin",
       "key Enter\nkey Enter\ntype tcdsv\ntype 1\nwait 400\ntype Q\nwait 400\ntype " +
           alphabet_keys().substr(5, 20) + "A,\nkey Left\n",
       2},
      {"an arrow skips each pass", "key Enter\nkey Left\nkey Right\n", 0},
      {"Esc at the first text screen", "key Esc\n", 0},
      {"Esc at a letter", "key Enter\nkey Enter\ntype tc\nkey Esc\n", 0},
      {"Esc in the random pass after the half-minute wait",
       "key Enter\nkey Right\nwait 30500\nkey Esc\n", 0},
  };
  for (const LessonCase& c : cases) {
    const std::string dir = harness::scratch_dir("lesson1");
    const harness::RunResult run = harness::run_script(dir, kToLesson1 + c.keys + kExit);
    EXPECT_EQ(run.exit_code, 0) << c.what;
    EXPECT_EQ(count_with(run, "tone 150"), c.tones) << c.what;
    EXPECT_EQ(count_with(run, "tone off"), c.tones) << c.what;
  }
}

TEST(Lesson1Program, TheRandomPassStartsOnlyAfterHalfAMinute) {
  // A key shortly before the half minute is over is judged as a letter key.
  const std::string dir = harness::scratch_dir("lesson1-timeout");
  const harness::RunResult run = harness::run_script(
      dir, kToLesson1 + "key Enter\nkey Right\nwait 29000\nkey Right\n" + kExit);
  EXPECT_EQ(run.exit_code, 0) << "the arrow ended the lesson at the prompt";
  // The bare word matches "tone 150" and "tone off" alike, so zero means that the arrow caused no
  // beep.
  EXPECT_EQ(count_with(run, "tone"), 0);
}

// --- The picture cache across runs ---

std::string cache_of(const std::string& dir) {
  return harness::read_text_file(dir + "keyboard.bmp");
}

TEST(KeyboardCacheProgram, WrittenOnceThenKeptAcrossRunsAndLessons) {
  const std::string dir = harness::scratch_dir("cache-runs");
  // Opens lesson 1 twice within one run, leaving it by Esc each time.
  const std::string twice = kToLesson1 + "key Esc\nwait 100\ntype 1\nkey Enter\nkey Esc\n" + kExit;
  ASSERT_EQ(harness::run_script(dir, twice).exit_code, 0);
  const std::string first = cache_of(dir);
  // Two pixels share a byte, so a row of 612 takes 306 bytes and the whole file 24 + 4 + 61506 =
  // 61534.
  ASSERT_EQ(first.size(), 24u + 4u + 306u * 201u) << "style, flag, size and a 612 x 201 image";
  const auto written = std::filesystem::last_write_time(dir + "keyboard.bmp");
  ASSERT_EQ(harness::run_script(dir, twice).exit_code, 0);
  // Equal bytes alone would also pass if the file had been rewritten with the same picture; the
  // unchanged time rules that out.
  EXPECT_EQ(std::filesystem::last_write_time(dir + "keyboard.bmp"), written);
  EXPECT_TRUE(cache_of(dir) == first);
}

TEST(KeyboardCacheProgram, AnotherColourSetOrScreenRewritesIt) {
  const std::string dir = harness::scratch_dir("cache-colour");
  // Goes from the title straight to Exit: the cache is expected even when no lesson is opened.
  ASSERT_EQ(harness::run_script(dir, "key Enter\n" + kExit).exit_code, 0);
  EXPECT_EQ(cache_of(dir)[4], 2) << "the green set's face";
  harness::write_text_file(dir + "KAVIRON.INI", "ColorSet=1\r\n");
  ASSERT_EQ(harness::run_script(dir, "key Enter\n" + kExit).exit_code, 0);
  EXPECT_EQ(cache_of(dir)[4], 1) << "the blue set's face";
  ASSERT_EQ(harness::run_script(dir, "key Enter\n" + kExit, {"/EGA"}).exit_code, 0);
  EXPECT_EQ(cache_of(dir)[2], 30) << "the EGA key height";
}

TEST(KeyboardCacheProgram, ADamagedCacheIsRedrawnWithoutFault) {
  const std::string dir = harness::scratch_dir("cache-damaged");
  const std::string title_shot = "wait 100\nshot " + dir + "title.png\nkey Enter\n" + kExit;
  ASSERT_EQ(harness::run_script(dir, title_shot).exit_code, 0);
  const std::string valid = cache_of(dir);
  const std::string title = harness::read_text_file(dir + "title.png");
  std::string wrong_size = valid;
  // This change and the one to byte 0 keep the file's length right, so only the content can give
  // the damage away. The cut file has the opposite fault: 100 bytes hold the 28 before the image
  // but just 72 of the image.
  wrong_size[23] = '\x7f';
  std::string wrong_style = valid;
  wrong_style[0] = 40;
  for (const std::string& damaged : {valid.substr(0, 100), wrong_size, wrong_style}) {
    harness::write_text_file(dir + "keyboard.bmp", damaged);
    EXPECT_EQ(harness::run_script(dir, title_shot).exit_code, 0);
    EXPECT_TRUE(harness::read_text_file(dir + "title.png") == title);
    EXPECT_TRUE(cache_of(dir) == valid);
  }
}

}  // namespace

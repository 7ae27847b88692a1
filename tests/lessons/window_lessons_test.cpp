// SPDX-License-Identifier: GPL-2.0-or-later
// Lessons 1 and 2 in the window, typed through the X server as a person
// types, each key after the screen showed what the one before did: the
// blinking keys of lesson 1's alphabetical pass, each ended by its letter's
// key, and a drill line of lesson 2 with its keys judged and its errors
// counted. What the window shows and what the practice record keeps are
// what the same keys give headless.
#include <string>

#include "lessons/alphabet_table.h"
#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"
#include "tests/platform/window_test_fixture.h"
#include "tests/practice/practice_fixture.h"

namespace {

using script::kExit;

using practice_test::query;
using WindowLessons = WindowTest;

TEST_F(WindowLessons, EachBlinkingKeyOfTheAlphabetEndsWithItsLetter) {
  // Into the lesson, past its first two screens, then the 27 letters, a
  // wrong digit before the first and the tenth: a tone, and the same key
  // blinks on.
  std::string letters;
  for (int i = 0; i < lessons::kAlphabetLetters; ++i) {
    if (i == 0 || i == 9) letters += "type 1\nwait 300\n";
    letters += "type " + std::string(1, lessons::alphabet_table[i].key) + "\n";
  }
  const std::string keys =
      "key Enter\ntype 1\nkey Enter\nwait 100\nkey Enter\nwait 100\n"
      "key Enter\nwait 100\n" +
      letters;
  // Then the question before the random pass: an arrow skips it and ends
  // the lesson; Exit in the main menu.
  const std::string leave = "key Right\nwait 100\n" + kExit;
  const std::string headless_dir = harness::scratch_dir("wl1h");
  ASSERT_EQ(harness::run_script(headless_dir,
                                keys + "wait 100\nshot " + headless_dir + "asked.png\n" + leave)
                .exit_code,
            0);

  const std::string dir = harness::scratch_dir("wl1");
  window_session::Session session;
  ASSERT_TRUE(start(session, dir));
  type(session, keys);
  const window_session::Picture asked = session.settle(session.grab(), {300, 1500});
  if (!(asked == window_session::picture_of_png(headless_dir + "asked.png"))) {
    window_session::write_png(asked, dir + "window.png");
    ADD_FAILURE() << "the window does not show the question after the alphabet: " << dir
                  << "window.png";
  }
  type(session, leave);
  EXPECT_EQ(session.wait_for_exit(20000), 0);
}

// The keys of text, each as the key that types it, but the wrong key "1"
// where wrong_at has an x; the drill swallows keys while a wrong key beeps,
// so the next one waits.
std::string typing(const std::string& text, const std::string& wrong_at) {
  std::string keys;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i < wrong_at.size() && wrong_at[i] == 'x') {
      keys += "type 1\nwait 400\n";
    } else {
      keys += text[i] == ' ' ? "key Space\n" : "type " + text.substr(i, 1) + "\n";
    }
  }
  return keys;
}

TEST_F(WindowLessons, ADrillLineJudgesEveryKeyAndCountsTheErrors) {
  // Lesson 2's screens to the left hand's line; the line with three wrong
  // keys; then past its result to the main menu and Exit.
  const std::string keys =
      "key Enter\ntype 2\nkey Enter\nwait 100\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n"
      "key Enter\nkey Enter\nwait 300\n" +
      typing("asdfg asdfg asdfg gfdsa gfdsa gfdsa", "    x     x           x") +
      "wait 100\nkey Enter\nwait 100\nkey Esc\nwait 100\n" + kExit;
  const std::string sql =
      "SELECT l.activity, l.characters, l.errors, k.position, k.expected, k.typed, k.correct"
      " FROM practice_lines l JOIN practice_keys k ON k.line_id = l.id ORDER BY k.position";
  const std::string headless_dir = harness::scratch_dir("wl2h");
  ASSERT_EQ(harness::run_script(headless_dir, keys).exit_code, 0);
  const practice_test::Rows expected = query(headless_dir + "progress.sqlite", sql);
  ASSERT_EQ(expected.size(), 35u) << "every letter and space judged";
  EXPECT_EQ(expected[0][2], "3");

  const std::string dir = harness::scratch_dir("wl2");
  window_session::Session session;
  ASSERT_TRUE(start(session, dir));
  type(session, keys);
  EXPECT_EQ(session.wait_for_exit(20000), 0);
  EXPECT_EQ(query(dir + "progress.sqlite", sql), expected);
}

}  // namespace

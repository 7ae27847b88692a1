// SPDX-License-Identifier: GPL-2.0-or-later
// "Adaptive practice" through the real program over fixture records: the
// view's goldens, a run that adds the seventh letter once the sixth is
// mastered, the reset, and the target speed kept in the settings.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "display/mark_keys.h"
#include "lessons/adaptive/course_letters.h"
#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"
#include "tests/practice/practice_fixture.h"

namespace {

using script::kExit;

using practice_test::KeyCount;
using practice_test::kHeadlessToday;
using practice_test::query;
using practice_test::Rows;

// Past the title into "Fun and games", "My progress" and the course's view.
const std::string kToCourse =
    "key Enter\ntype 7\nkey Enter\ntype 5\nkey Enter\nwait 100\ntype 4\nkey Enter\nwait 200\n";
// From the course's view back out of the program.
const std::string kLeave = "key Esc\nwait 100\nkey Esc\nwait 100\nkey Esc\nwait 100\n" + kExit;

// The course's first nine letters with figures from mastered to weak: each
// letter's presses, misses and pace, the misses first.
void write_view_fixture(const std::string& path) {
  auto store = practice_test::open_store(path);
  const int ms[9] = {300, 320, 390, 460, 560, 300, 700, 1000, 1600};
  const int misses[9] = {0, 1, 0, 1, 3, 6, 2, 9, 12};
  std::vector<KeyCount> counts;
  for (int i = 0; i < 9; ++i) {
    practice_test::write(*store,
                         practice_test::line_of(kHeadlessToday, "adaptive",
                                                {{lessons::kCourseKeys[i], 30, misses[i]}}, ms[i]));
  }
}

// The first five letters mastered; Ayin, the sixth, typed 30 times at 40
// words a minute with its two oldest presses wrong: 93% right, one right
// press short of mastered.
void write_almost_six(const std::string& path) {
  auto store = practice_test::open_store(path);
  practice_test::write(
      *store,
      practice_test::line_of(
          kHeadlessToday - 1, "adaptive",
          {{'a', 30, 0}, {'s', 30, 0}, {'d', 30, 0}, {'f', 30, 0}, {'l', 30, 0}, {'g', 30, 2}},
          300));
}

struct ViewGolden {
  const char* name;
  std::string keys;  // in the view
  std::vector<std::string> extra = {};
  std::string settings = "";
};

TEST(AdaptiveCourse, ViewGoldens) {
  const ViewGolden cases[] = {
      {"adaptive_view", ""},
      // Right along the home row to Yod, the eighth letter, then up to Kof,
      // the next to be added.
      {"adaptive_view_script", "key Right\nkey Right\nkey Up\nwait 100\n", {}, "IsScript=YES\n"},
      {"adaptive_view_ega", "", {"/EGA"}},
      {"adaptive_restart_question", "type r\nwait 200\n"},
  };
  for (const ViewGolden& c : cases) {
    const std::string dir = harness::scratch_dir(c.name);
    write_view_fixture(dir + "progress.sqlite");
    if (!c.settings.empty()) harness::write_text_file(dir + "KAVIRON.INI", c.settings);
    const std::string after = std::string(c.name) == "adaptive_restart_question" ? "key Esc\n" : "";
    const auto result = harness::run_script(
        dir, kToCourse + c.keys + "shot " + dir + "view.png\n" + after + kLeave, c.extra);
    EXPECT_EQ(result.exit_code, 0) << c.name;
    EXPECT_EQ(harness::compare_with_golden(dir + "view.png", c.name), "") << c.name;
  }
}

// The keys that type a recorded line's characters, in order.
std::string keys_of_line(const std::string& record, const std::string& line_id) {
  std::string keys;
  for (const auto& row : query(record, "SELECT expected FROM practice_keys WHERE line_id = " +
                                           line_id + " ORDER BY position")) {
    const int code = std::stoi(row[0]);
    const int place = lessons::course_place_of(static_cast<uint8_t>(code));
    keys += place >= 0 ? lessons::kCourseKeys[place] : static_cast<char>(code);
  }
  return keys;
}

// Wrong keys through a line and into the next, which Esc leaves.
std::string wrong_keys(int count) {
  std::string script;
  for (int i = 0; i < count; ++i) script += "type 1\nwait 200\n";
  return script;
}

TEST(AdaptiveCourse, TheSeventhLetterIsAddedWhenTheSixthIsMastered) {
  // The first line the program shows over this record is the same in every
  // run with the same keys before it: a first run types it wrong, which
  // records what it asks, and a second types it right.
  const std::string before_line = kToCourse + "key Enter\nwait 300\nkey Enter\nwait 300\n";
  std::string line;
  {
    const std::string dir = harness::scratch_dir("adaptive-first-line");
    write_almost_six(dir + "progress.sqlite");
    const auto result =
        harness::run_script(dir, before_line + "shot " + dir + "line.png\n" + wrong_keys(45) +
                                     "key Esc\nwait 200\n" + kLeave);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(harness::compare_with_golden(dir + "line.png", "adaptive_line"), "");
    const Rows lines = query(dir + "progress.sqlite",
                             "SELECT id FROM practice_lines WHERE activity = 'adaptive'"
                             " ORDER BY id LIMIT 1 OFFSET 1");
    ASSERT_EQ(lines.size(), 1u);
    line = keys_of_line(dir + "progress.sqlite", lines[0][0]);
  }
  ASSERT_GE(line.size(), 30u);
  // Only the six open letters, Ayin among them.
  EXPECT_EQ(line.find_first_not_of("asdflg "), std::string::npos) << line;
  EXPECT_NE(line.find('g'), std::string::npos) << line;

  const std::string dir = harness::scratch_dir("adaptive-seventh");
  const std::string record = dir + "progress.sqlite";
  write_almost_six(record);
  std::string typing;
  for (const char c : line) {
    typing += c == ' ' ? std::string("key Space\n") : "type " + std::string(1, c) + "\n";
    typing += "wait 300\n";
  }
  const auto result =
      harness::run_script(dir, before_line + typing + "key Enter\nwait 200\nshot " + dir +
                                   "added.png\n" + "key Enter\nwait 300\n" + wrong_keys(45) +
                                   "key Esc\nwait 200\nshot " + dir + "view.png\n" + kLeave);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(harness::compare_with_golden(dir + "added.png", "adaptive_new_letter"), "");
  EXPECT_EQ(harness::compare_with_golden(dir + "view.png", "adaptive_view_seven"), "");

  const Rows lines = query(record,
                           "SELECT id, characters, errors FROM practice_lines"
                           " WHERE activity = 'adaptive' ORDER BY id");
  ASSERT_EQ(lines.size(), 3u) << "the fixture's line, the line typed right, the line after it";
  EXPECT_EQ(lines[1][1], std::to_string(line.size()));
  EXPECT_EQ(lines[1][2], "0");
  // Typed at the target's 30 words a minute or faster: 400 ms a key at most.
  EXPECT_EQ(query(record, "SELECT count(*) FROM practice_keys WHERE line_id = " + lines[1][0] +
                              " AND position > 0 AND interval_ms > 400"),
            (Rows{{"0"}}));
  // The next line drills the new letter, Yod.
  const std::string next = keys_of_line(record, lines[2][0]);
  EXPECT_NE(next.find('h'), std::string::npos) << next;
  EXPECT_EQ(next.find_first_not_of("asdflgh "), std::string::npos) << next;
}

// The record of write_almost_six, and a line of the course of the vowel
// marks that asked qamats, patah, the dagesh and the Shin dot on Bet and
// Shin: the marks the learner has met.
const std::set<int> kMarksMet = {156, 158, keymap::kDageshMark, keymap::kShinDotMark};

void write_marks_met(const std::string& path) {
  write_almost_six(path);
  auto store = practice_test::open_store(path);
  platform::PracticeLine line =
      practice_test::line_of(kHeadlessToday - 1, "vowel-marks", {{'c', 2, 0}, {'a', 2, 0}}, 400);
  for (const int mark : kMarksMet) {
    line.keys.push_back({.expected = static_cast<uint8_t>(mark),
                         .typed = static_cast<uint8_t>(mark),
                         .correct = true,
                         .interval_ms = 400});
  }
  practice_test::write(*store, line);
}

TEST(AdaptiveCourse, WithTheMarksTypedTheWordsCarryTheMarksMetInTheCourse) {
  // As in the run above, the first line is the same in every run: typed
  // wrong first, which records what it asks, then right.
  const std::string before_line = kToCourse + "key Enter\nwait 300\nkey Enter\nwait 300\n";
  const std::string settings = "TypeMarks=YES\r\n";
  const std::string first =
      "SELECT id FROM practice_lines WHERE activity = 'adaptive'"
      " ORDER BY id LIMIT 1 OFFSET 1";
  const std::string keys_asked = "SELECT expected FROM practice_keys WHERE line_id = ";
  Rows asked;
  {
    const std::string dir = harness::scratch_dir("adaptive-pointed-first");
    write_marks_met(dir + "progress.sqlite");
    harness::write_text_file(dir + "KAVIRON.INI", settings);
    const auto result =
        harness::run_script(dir, before_line + "shot " + dir + "line.png\n" + wrong_keys(45) +
                                     "key Esc\nwait 200\n" + kLeave);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(harness::compare_with_golden(dir + "line.png", "adaptive_pointed_line"), "");
    const Rows lines = query(dir + "progress.sqlite", first);
    ASSERT_EQ(lines.size(), 1u);
    asked = query(dir + "progress.sqlite", keys_asked + lines[0][0] + " ORDER BY position");
  }
  // The letters are the six open ones; the marks are those met, each a key
  // of its own, and the line has some.
  std::string typing;
  int marks = 0;
  for (const auto& row : asked) {
    const int code = std::stoi(row[0]);
    if (keymap::is_mark_code(static_cast<uint8_t>(code))) {
      EXPECT_TRUE(kMarksMet.count(code)) << code;
      ++marks;
      const char key = keymap::altgr_key_of_mark(static_cast<uint8_t>(code));
      typing += "key AltGr+" + std::string(1, static_cast<char>(std::toupper(key))) + "\n";
    } else if (code == ' ') {
      typing += "key Space\n";
    } else {
      const int place = lessons::course_place_of(static_cast<uint8_t>(code));
      ASSERT_TRUE(place >= 0 && place < 6) << code;
      typing += "type " + std::string(1, lessons::kCourseKeys[place]) + "\n";
    }
  }
  EXPECT_GE(marks, 10);

  // Typed right, each letter then its marks: no error, every mark right.
  const std::string dir = harness::scratch_dir("adaptive-pointed");
  const std::string record = dir + "progress.sqlite";
  write_marks_met(record);
  harness::write_text_file(dir + "KAVIRON.INI", settings);
  const auto result = harness::run_script(
      dir, before_line + typing + "wait 300\nkey Enter\nwait 300\nkey Esc\nwait 200\n" + kLeave);
  EXPECT_EQ(result.exit_code, 0);
  const Rows lines = query(record, first);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(query(record, keys_asked + lines[0][0] + " ORDER BY position"), asked);
  EXPECT_EQ(query(record, "SELECT errors FROM practice_lines WHERE id = " + lines[0][0]),
            (Rows{{"0"}}));
  EXPECT_EQ(query(record, "SELECT count(*) FROM practice_keys WHERE correct = 0 AND line_id = " +
                              lines[0][0]),
            (Rows{{"0"}}));
}

TEST(AdaptiveCourse, StartingAgainOnlyMarksANewStart) {
  const std::string dir = harness::scratch_dir("adaptive-restart");
  const std::string record = dir + "progress.sqlite";
  write_view_fixture(record);
  // Enter keeps the answer offered, N; then a typed Y starts again.
  const auto result = harness::run_script(
      dir, kToCourse +
               "type r\nwait 200\nkey Enter\nwait 200\ntype r\nwait 200\nkey Backspace\n"
               "type y\nkey Enter\nwait 200\nshot " +
               dir + "view.png\n" + kLeave);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(harness::compare_with_golden(dir + "view.png", "adaptive_view_restarted"), "");
  EXPECT_EQ(query(record, "SELECT activity, characters FROM practice_lines ORDER BY id"),
            (Rows{{"adaptive", "30"},
                  {"adaptive", "30"},
                  {"adaptive", "30"},
                  {"adaptive", "30"},
                  {"adaptive", "30"},
                  {"adaptive", "30"},
                  {"adaptive", "30"},
                  {"adaptive", "30"},
                  {"adaptive", "30"},
                  {"adaptive-start", "0"}}));
  EXPECT_EQ(query(record, "SELECT count(*) FROM practice_keys"), (Rows{{"270"}}));
}

TEST(AdaptiveCourse, TheTargetSpeedIsKeptInTheSettings) {
  const std::string dir = harness::scratch_dir("adaptive-target");
  harness::write_text_file(dir + "KAVIRON.INI", "AdaptiveTarget=95\r\n");
  // Up to the highest target (one step refused), then two steps down.
  const auto result = harness::run_script(
      dir, kToCourse + "type +\nwait 100\ntype +\nwait 300\ntype -\nwait 100\ntype -\nwait 100\n" +
               kLeave);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_NE(harness::read_text_file(dir + "KAVIRON.INI").find("AdaptiveTarget=90\r\n"),
            std::string::npos);
}

}  // namespace

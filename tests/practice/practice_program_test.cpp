// SPDX-License-Identifier: GPL-2.0-or-later
// The practice record kept by the real program: drill lines of lesson 2
// typed from key scripts, a game, a program killed in the middle of a line,
// and records that cannot be kept or are found damaged.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"
#include "tests/practice/practice_fixture.h"

extern char** environ;

namespace {

using script::kExit;

using practice_test::query;
using practice_test::Rows;

const std::string kLeftDrill = "asdfg asdfg asdfg gfdsa gfdsa gfdsa";
const std::string kRightDrill = ";lkjh ;lkjh ;lkjh hjkl; hjkl; hjkl;";

// Past the title into lesson 2, through its screens to the left hand's line.
const std::string kToTheLeftDrill =
    "key Enter\ntype 2\nkey Enter\n"
    "key Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nwait 300\n";
// From the result of the left hand's line to the right hand's.
const std::string kToTheRightDrill = "key Enter\nwait 100\nkey Enter\nwait 300\n";

// The keys that type text, with the wrong key "1" at the positions in wrong;
// after those in retyped, Back Space and the right key. The drill swallows
// keys during the beep of a wrong key, so the script waits it out.
std::string typing(const std::string& text, const std::set<size_t>& wrong = {},
                   const std::set<size_t>& retyped = {}) {
  std::string keys;
  for (size_t i = 0; i < text.size(); ++i) {
    const std::string right = text[i] == ' ' ? "key Space\n" : "type " + text.substr(i, 1) + "\n";
    if (!wrong.count(i)) {
      keys += right;
      continue;
    }
    keys += "type 1\nwait 300\n";
    if (retyped.count(i)) keys += "key Backspace\n" + right;
  }
  return keys;
}

std::string record_of(const std::string& dir) {
  return dir + "progress.sqlite";
}

TEST(PracticeRecord, ADrillLineIsRecordedWithEveryKeyJudged) {
  const std::string dir = harness::scratch_dir("record-drill");
  // Three wrong keys on the left hand's line, the second retyped after Back
  // Space; the right hand's line typed right; the phrases left with Esc.
  const auto result = harness::run_script(
      dir, kToTheLeftDrill + typing(kLeftDrill, {4, 10, 20}, {10}) + "wait 100\nshot " + dir +
               "result.png\n" + kToTheRightDrill + typing(kRightDrill) +
               "key Enter\nwait 100\ntype jf\nkey Esc\nwait 100\n" + kExit);
  EXPECT_EQ(result.exit_code, 0);
  const std::string record = record_of(dir);
  EXPECT_EQ(query(record, "SELECT id, day, activity, characters, errors FROM practice_lines"),
            (Rows{{"1", std::to_string(practice_test::kHeadlessToday), "lesson2", "36", "3"},
                  {"2", std::to_string(practice_test::kHeadlessToday), "lesson2", "35", "0"}}));
  // Each key judged in order: the expected letter's display code, the key
  // typed and whether it was right; the Back Space itself is no row.
  const Rows keys = query(record,
                          "SELECT expected, typed, correct FROM practice_keys WHERE line_id = 1"
                          " ORDER BY position");
  ASSERT_EQ(keys.size(), 36u);
  std::string asked;  // the text position of each row
  for (size_t i = 0; i < kLeftDrill.size(); ++i) {
    asked += kLeftDrill[i];
    if (i == 10) asked += kLeftDrill[i];
  }
  int wrong_rows = 0;
  for (size_t row = 0; row < keys.size(); ++row) {
    const bool wrong = row == 4 || row == 10 || row == 21;
    const char key = asked[row];
    EXPECT_EQ(keys[row][0], std::to_string(keymap::display_code_of(static_cast<uint8_t>(key))))
        << row;
    EXPECT_EQ(keys[row][1], std::to_string(wrong ? '1' : key)) << row;
    EXPECT_EQ(keys[row][2], wrong ? "0" : "1") << row;
    wrong_rows += wrong;
  }
  EXPECT_EQ(wrong_rows, 3);
  // The line's time is the time of its keys, and each key took some; the
  // key after a Back Space counts from the Back Space.
  EXPECT_EQ(query(record,
                  "SELECT l.duration_ms - sum(k.interval_ms) > 0, min(k.interval_ms) > 0"
                  " FROM practice_lines l JOIN practice_keys k ON k.line_id = l.id GROUP BY l.id"),
            (Rows{{"1", "1"}, {"0", "1"}}));
  // When: the moment the headless wall clock showed as the line began.
  const Rows when = query(record, "SELECT started_at FROM practice_lines WHERE id = 1");
  ASSERT_EQ(when.size(), 1u);
  const long started = std::stol(when[0][0]);
  EXPECT_GE(started, platform::kHeadlessWallClockStart);
  EXPECT_LT(started, platform::kHeadlessWallClockStart + 120);
}

// A --dir that cannot be written keeps neither the settings nor the record:
// both go to the user's own folders.
TEST(PracticeRecord, WithAReadOnlyDirTheRecordGoesToTheUsersDataFolder) {
  const std::string base = harness::scratch_dir("record-read-only-dir");
  const std::string dir = base + "data/";
  const std::string home = base + "home";
  std::filesystem::create_directories(dir);
  std::filesystem::create_directories(home);
  harness::write_text_file(base + "script.keys",
                           kToTheLeftDrill + typing(kLeftDrill) + "wait 100\n");
  std::vector<std::string> args{KAVIRON_BINARY, "--headless",        "--dir", dir,
                                "--keys",       base + "script.keys"};
  if (!harness::run_unprivileged(args, base)) GTEST_SKIP() << "cannot run as another user";
  std::filesystem::permissions(
      dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_", 0) != 0) env.push_back(entry);
  }
  env.push_back("HOME=" + home);
  const int pid = harness::spawn_process(args, &env, base + "out", base + "err");
  ASSERT_GT(pid, 0);
  int status = 0;
  ::waitpid(pid, &status, 0);
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
  // The line is recorded when it ends; how the run ends does not matter here.
  EXPECT_TRUE(WIFEXITED(status)) << harness::read_text_file(base + "err");
  EXPECT_FALSE(std::filesystem::exists(dir + "progress.sqlite"));
  const std::string record = home + "/.local/share/kaviron/progress.sqlite";
  ASSERT_TRUE(std::filesystem::exists(record));
  EXPECT_EQ(query(record, "SELECT count(*) FROM practice_lines"), (Rows{{"1"}}));
}

TEST(PracticeRecord, AGameIsRecordedAsOneLine) {
  // Level 10; a digit misses the first letter, which then lands untouched
  // while the script waits; Esc ends the game.
  const std::string dir = harness::scratch_dir("record-game");
  const auto result = harness::run_script(
      dir,
      "key Enter\ntype 7\nkey Enter\ntype 3\nkey Enter\ntype 10\nkey Enter\n"
      "wait 100\ntype 1\nwait 3000\nkey Esc\nwait 100\nkey Enter\nkey Esc\nwait 100\n" +
          kExit);
  EXPECT_EQ(result.exit_code, 0);
  const std::string record = record_of(dir);
  const Rows lines =
      query(record, "SELECT activity, characters, errors, extra_keys FROM practice_lines");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0][0], "game");
  const Rows keys =
      query(record, "SELECT expected, typed, correct, extra FROM practice_keys ORDER BY position");
  ASSERT_GE(keys.size(), 2u);
  // The letter shot at and missed, then landed: one miss of it, and an
  // extra key; every later letter landed untouched, a miss each.
  EXPECT_EQ(lines[0][1], std::to_string(keys.size() - 1));
  EXPECT_EQ(lines[0][2], std::to_string(keys.size() - 1)) << "nothing was hit";
  EXPECT_EQ(lines[0][3], "1");
  EXPECT_EQ(keys[0][1], std::to_string('1')) << "the miss";
  EXPECT_EQ(keys[1][0], keys[0][0]) << "the same letter then landed";
  EXPECT_EQ(keys[1][3], "1");
  for (size_t i = 1; i < keys.size(); ++i) {
    EXPECT_EQ(keys[i][1], "0") << "a letter landed untouched";
    const int code = std::stoi(keys[i][0]);
    EXPECT_TRUE(code >= 128 && code <= 154) << code;
  }
}

TEST(PracticeRecord, AKilledProgramLosesOnlyTheLineBeingTyped) {
  const std::string dir = harness::scratch_dir("record-killed");
  // The left hand's line, then half of the right hand's, then a wait far
  // longer than the test.
  harness::write_text_file(dir + "script.keys",
                           kToTheLeftDrill + typing(kLeftDrill) + kToTheRightDrill +
                               typing(kRightDrill.substr(0, 17)) + "wait 1000000000\n");
  const std::string out = dir + "out";
  const int pid = harness::spawn_process(
      {KAVIRON_BINARY, "--headless", "--dir", dir, "--keys", dir + "script.keys"}, nullptr, out,
      out);
  ASSERT_GT(pid, 0);
  const std::string record = record_of(dir);
  bool first_line = false;
  for (int i = 0; i < 400 && !first_line; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The program may be making the record or writing to it just then.
    Rows rows;
    std::string error;
    first_line =
        practice_test::try_query(record, "SELECT count(*) FROM practice_lines", rows, error) &&
        rows == Rows{{"1"}};
  }
  // Well inside the wait, with the second line half typed.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(first_line) << "the first line was never recorded";
  EXPECT_TRUE(WIFSIGNALED(status)) << "the program was still typing when killed";
  EXPECT_EQ(query(record, "PRAGMA integrity_check"), (Rows{{"ok"}}));
  EXPECT_EQ(query(record, "SELECT count(*), sum(characters) FROM practice_lines"),
            (Rows{{"1", "35"}}));
  // The next run goes on with the same record.
  harness::run_script(dir, kToTheLeftDrill + typing(kLeftDrill) + "key Enter\nkey Esc\n");
  EXPECT_EQ(query(record, "SELECT count(*), sum(characters) FROM practice_lines"),
            (Rows{{"2", "70"}}));
}

// Two lines of a passage in display codes, "That is the rule" and "the
// peace to her", the first with a qamats under its second letter.
const std::string kPassage =
    "\x84\x8C\x8B\x84 \x80\x8C\r\n \x9C     \n"
    "\x99\x8C\x85\x9A \x8C\x84\r\n       \n";

TEST(PracticeRecord, PassagesAndLesson4AreRecordedKeyByKey) {
  struct RunCase {
    const char* what;
    const char* file;
    std::string keys;
    const char* activity;
    Rows rows;  // asked, typed, right
  };
  const RunCase cases[] = {
      // "Full passages", "Practice typing", the one passage, the question of
      // the marks, the start prompt:
      // four right, a wrong key at the space, the space, two right, the line
      // end with Enter (asked as the space that also ends it), a Shin; Esc.
      {"a passage",
       "P.KAV",
       "key Enter\ntype 5\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nwait 50\nkey Enter\nwait "
       "500\n"
       "type vkfv\ntype x\nwait 200\nkey Space\ntype tk\nkey Enter\ntype a\nkey Esc\n"
       "wait 100\nkey Enter\nwait 100\nkey Esc\nwait 100\n" +
           kExit,
       "passage",
       {{"132", "118", "1"},
        {"140", "107", "1"},
        {"139", "102", "1"},
        {"132", "118", "1"},
        {"32", "120", "0"},
        {"32", "32", "1"},
        {"128", "116", "1"},
        {"140", "107", "1"},
        {"32", "13", "1"},
        {"153", "97", "1"}}},
      // Lesson 4 through its six screens into practice over LESSON4.KAV.
      {"lesson 4",
       "LESSON4.KAV",
       "key Enter\ntype 4\nkey Enter\n" +
           [] {
             std::string screens;
             for (int i = 0; i < 6; ++i) screens += "wait 100\nkey Space\n";
             return screens;
           }() +
           "key Enter\ntype vkf\nkey Esc\nwait 100\nkey Enter\nwait 100\n" + kExit,
       "lesson4",
       {{"132", "118", "1"}, {"140", "107", "1"}, {"139", "102", "1"}}},
  };
  for (const RunCase& c : cases) {
    const std::string dir = harness::scratch_dir("record-passage");
    harness::write_text_file(dir + c.file, kPassage);
    const auto result = harness::run_script(dir, c.keys);
    EXPECT_EQ(result.exit_code, 0) << c.what;
    const std::string record = record_of(dir);
    const std::string errors = std::to_string(c.what == std::string("a passage") ? 1 : 0);
    EXPECT_EQ(query(record, "SELECT activity, characters, errors FROM practice_lines"),
              (Rows{{c.activity, std::to_string(c.rows.size()), errors}}))
        << c.what;
    EXPECT_EQ(query(record, "SELECT expected, typed, correct FROM practice_keys ORDER BY position"),
              c.rows)
        << c.what;
  }
}

TEST(PracticeRecord, AfterASlipTheKeysOutOfStepAreExtraNotMoreMisses) {
  // Four right, then "x" at the space and "tk" typed on as if it had been
  // the space: three wrong keys at one place. Back Space three times, then
  // the space and the rest right; Esc.
  const std::string dir = harness::scratch_dir("record-slip");
  harness::write_text_file(dir + "P.KAV", kPassage);
  const auto result = harness::run_script(
      dir,
      "key Enter\ntype 5\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nwait 50\nkey Enter\nwait "
      "500\n"
      "type vkfv\ntype x\nwait 200\ntype t\nwait 200\ntype k\nwait 200\n"
      "key Backspace\nkey Backspace\nkey Backspace\nkey Space\ntype tk\nwait 100\nkey Esc\n"
      "wait 100\nkey Enter\nwait 100\nkey Esc\nwait 100\n" +
          kExit);
  EXPECT_EQ(result.exit_code, 0);
  const std::string record = record_of(dir);
  EXPECT_EQ(query(record, "SELECT characters, errors, extra_keys, right_keys FROM practice_lines"),
            (Rows{{"8", "1", "2", "7"}}));
  EXPECT_EQ(query(record, "SELECT expected, typed, extra FROM practice_keys WHERE correct = 0"),
            (Rows{{"32", "120", "0"}, {"32", "116", "1"}, {"32", "107", "1"}}));
  EXPECT_EQ(query(record, "SELECT asked, wrong FROM practice_key_days WHERE expected = 32"),
            (Rows{{"2", "1"}}))
      << "the space: missed once, then typed right";
}

TEST(PracticeRecord, Lesson1IsRecordedInLinesOfTenLetters) {
  // Aleph answered with two wrong keys, then right; the next nine letters
  // right, the second after a pause; Esc at the eleventh.
  const std::string dir = harness::scratch_dir("record-lesson1");
  const auto result = harness::run_script(
      dir,
      "key Enter\ntype 1\nkey Enter\nkey Enter\nkey Enter\nwait 300\n"
      "type 1\nwait 300\ntype 2\nwait 300\ntype t\nwait 1200\ntype cdsvuzjyh\nwait 300\n"
      "type l\nkey Esc\nwait 100\n" +
          kExit);
  EXPECT_EQ(result.exit_code, 0);
  const std::string record = record_of(dir);
  EXPECT_EQ(query(record, "SELECT activity, characters, errors, extra_keys FROM practice_lines"),
            (Rows{{"lesson1", "11", "1", "1"}}))
      << "ten letters, one of them first missed; the eleventh left with Esc";
  const Rows keys = query(record,
                          "SELECT expected, typed, correct, interval_ms FROM practice_keys"
                          " ORDER BY position LIMIT 4");
  ASSERT_EQ(keys.size(), 4u);
  const std::string aleph = std::to_string(keymap::kAleph);
  EXPECT_EQ(keys[0][0], aleph);
  EXPECT_EQ(keys[0][1], "49");
  EXPECT_EQ(keys[0][2], "0");
  EXPECT_EQ(keys[2][0], aleph);
  EXPECT_EQ(keys[2][2], "1");
  // Bet's key came 1.2 s after its letter began to blink.
  EXPECT_GE(std::stoi(keys[3][3]), 1200);
  EXPECT_LT(std::stoi(keys[3][3]), 1500);
}

// A record that cannot be kept, as prepare() makes it, and the lines it
// holds afterwards.
struct TroubleCase {
  const char* what;
  int lines_recorded;
};

void prepare(const std::string& what, const std::string& dir) {
  const std::string record = record_of(dir);
  if (what == "a folder where the record goes") {
    mkdir(record.c_str(), 0755);
  } else if (what == "a record that cannot be written") {
    harness::run_script(dir, kToTheLeftDrill + typing(kLeftDrill) + "key Enter\nkey Esc\n");
    chmod(record.c_str(), 0444);
  } else if (what == "a damaged record") {
    harness::write_text_file(record, std::string(5000, 'k'));
  }
}

TEST(PracticeRecord, TroubleWithTheRecordIsToldOnceAndPracticeGoesOn) {
  const TroubleCase cases[] = {
      {"a good record", 2},
      {"a folder where the record goes", 0},
      {"a record that cannot be written", 1},
      {"a damaged record", 2},
  };
  harness::IndexedImage good_after_first, good_after_second;
  for (const TroubleCase& c : cases) {
    const std::string what = c.what;
    const std::string dir = harness::scratch_dir("record-trouble");
    prepare(what, dir);
    const bool trouble = what != "a good record";
    // A message waits for Enter after the first line; after the second
    // nothing more is said.
    const std::string script = kToTheLeftDrill + typing(kLeftDrill) + "wait 100\nshot " + dir +
                               "first.png\n" + (trouble ? "key Enter\n" : "") + kToTheRightDrill +
                               typing(kRightDrill) + "wait 100\nshot " + dir + "second.png\n" +
                               "key Enter\nkey Esc\nwait 100\n" + kExit;
    std::vector<std::string> command{KAVIRON_BINARY, "--headless",       "--dir", dir,
                                     "--keys",       dir + "script.keys"};
    if (what == "a record that cannot be written") {
      // The superuser writes any file.
      if (!harness::run_unprivileged(command, dir)) {
        ADD_FAILURE() << "cannot run the program as an ordinary user";
        continue;
      }
    }
    harness::write_text_file(dir + "script.keys", script);
    const auto result = harness::run_command(command);
    EXPECT_EQ(result.exit_code, 0) << what << "\n" << result.errors;
    harness::IndexedImage first, second;
    ASSERT_TRUE(harness::read_indexed_png(dir + "first.png", first)) << what;
    ASSERT_TRUE(harness::read_indexed_png(dir + "second.png", second)) << what;
    if (!trouble) {
      good_after_first = first;
      good_after_second = second;
    } else {
      EXPECT_FALSE(first.pixels == good_after_first.pixels) << what << ": a message after line 1";
      EXPECT_TRUE(second.pixels == good_after_second.pixels)
          << what << ": the second line as without trouble, and no message";
    }
    // The message in words, over the first line.
    if (what == "a damaged record") {
      EXPECT_EQ(harness::compare_with_golden(dir + "first.png", "record_damaged_message"), "");
    }
    const std::string record = record_of(dir);
    if (what != "a folder where the record goes") {
      EXPECT_EQ(query(record, "SELECT count(*) FROM practice_lines"),
                (Rows{{std::to_string(c.lines_recorded)}}))
          << what;
    }
  }
}

}  // namespace

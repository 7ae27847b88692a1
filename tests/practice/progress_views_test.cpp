// SPDX-License-Identifier: GPL-2.0-or-later
// The views of "My progress" through the real program over a fixture
// record: goldens of the heat map and of the plots, and the drill of the
// weak keys with its lines recorded.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "display/mark_keys.h"
#include "lessons/progress/weak_keys.h"
#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"
#include "tests/platform/xvfb_display.h"
#include "tests/practice/practice_fixture.h"

namespace {

using script::kExit;

using practice_test::KeyCount;
using practice_test::kHeadlessToday;
using practice_test::query;
using practice_test::Rows;

// Past the title into "Fun and games" and "My progress".
const std::string kToMyProgress = "key Enter\ntype 7\nkey Enter\ntype 5\nkey Enter\nwait 100\n";
const std::string kLeave = "key Esc\nwait 100\nkey Esc\nwait 100\n" + kExit;

// The letters of the alphabet in order of their display codes.
std::vector<char> letters() {
  std::vector<char> keys;
  for (int code = 128; code <= 154; ++code) keys.push_back(lessons::letter_key_of(code));
  return keys;
}

// A record of ten weeks. The heat map's letters come from games over the
// last week (one day off), each letter with its own share of misses and its
// own pace, and Zayin never asked; the plots' days are drill lines of spaces and
// passages, a few days and one longer break left out, faster and surer from
// week to week.
void write_fixture(const std::string& path) {
  auto store = practice_test::open_store(path);
  const std::vector<char> keys = letters();
  // Six days of 8 presses a letter: 0 to 17 misses in 48, 0 to 35 %.
  const int days[6] = {6, 5, 4, 2, 1, 0};
  for (int d = 0; d < 6; ++d) {
    const int back = days[d];
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] == 'z') continue;
      const int misses = static_cast<int>(i * 5 % 18);
      const KeyCount count{keys[i], 8, misses / 6 + (d < misses % 6 ? 1 : 0)};
      practice_test::write(*store, practice_test::line_of(kHeadlessToday - back, "game", {count},
                                                          200 + 20 * static_cast<int>(i)));
    }
  }
  for (int back = 70; back >= 0; --back) {
    if (back % 9 == 4 || (back >= 30 && back <= 33)) continue;
    const int progress = 70 - back;
    const double wpm = 18.0 + progress * 0.22 + (back % 3) * 0.8;
    const int misses = 24 - progress / 4 - back % 4;
    const int interval = static_cast<int>(60000.0 / (5.0 * wpm));
    practice_test::write(*store, practice_test::line_of(kHeadlessToday - back, "lesson2",
                                                        {{' ', 200, misses}}, interval));
    // Passages on two days of three, faster and with fewer misses.
    if (back % 3 == 1) continue;
    const int passage_interval = static_cast<int>(60000.0 / (5.0 * (wpm + 12.0)));
    practice_test::write(
        *store, practice_test::line_of(kHeadlessToday - back, "passage", {{' ', 400, misses / 3}},
                                       passage_interval));
  }
}

struct ViewGolden {
  const char* name;
  std::string keys;  // inside "My progress"
  std::vector<std::string> extra = {};
};

TEST(ProgressViews, Goldens) {
  const ViewGolden cases[] = {
      {"progress_heat_map", "key Enter\nwait 200\n"},
      // Down to the bottom row and along to Z, which was never asked for.
      {"progress_heat_map_not_typed",
       "key Enter\nwait 200\nkey Down\nkey Down\n" + std::string(9, '\0') + "wait 100\n"},
      {"progress_heat_map_ega", "key Enter\nwait 200\n", {"/EGA"}},
      {"progress_plots", "type 2\nkey Enter\nwait 200\n"},
      {"progress_plots_ega", "type 2\nkey Enter\nwait 200\n", {"/EGA"}},
  };
  for (const ViewGolden& c : cases) {
    const std::string dir = harness::scratch_dir(c.name);
    write_fixture(dir + "progress.sqlite");
    std::string keys = c.keys;
    // Left as far as the row goes.
    for (size_t at; (at = keys.find('\0')) != std::string::npos;) keys.replace(at, 1, "key Left\n");
    const auto result = harness::run_script(
        dir, kToMyProgress + keys + "shot " + dir + "view.png\nkey Esc\nwait 100\n" + kLeave,
        c.extra);
    EXPECT_EQ(result.exit_code, 0) << c.name;
    EXPECT_EQ(harness::compare_with_golden(dir + "view.png", c.name), "") << c.name;
  }
}

// Days no run writes, in a damaged or crafted record, are left out of the
// plots, which are drawn at once: never a loop over billions of days.
TEST(ProgressViews, ARecordWithDaysFarOutOfRangeDrawsItsPlots) {
  // The plots of today's line alone, which those with a far day show too.
  std::string today_only;
  for (const int32_t far_day : {0, INT32_MIN, -1000000000, INT32_MAX}) {
    const std::string dir = harness::scratch_dir("far-days-" + std::to_string(far_day));
    {
      auto store = practice_test::open_store(dir + "progress.sqlite");
      if (far_day != 0) {
        practice_test::write(*store,
                             practice_test::line_of(far_day, "lesson2", {{' ', 200, 3}}, 300));
      }
      practice_test::write(*store,
                           practice_test::line_of(kHeadlessToday, "lesson2", {{' ', 200, 3}}, 300));
    }
    harness::write_text_file(dir + "script.keys", kToMyProgress +
                                                      "type 2\nkey Enter\nwait 200\nshot " + dir +
                                                      "view.png\nkey Esc\nwait 100\n" + kLeave);
    const pid_t pid = harness::spawn_process(
        {KAVIRON_BINARY, "--headless", "--dir", dir, "--keys", dir + "script.keys"}, nullptr,
        dir + "out", dir + "err");
    EXPECT_EQ(xvfb::wait_for_exit(pid, 10000), 0)
        << far_day << harness::read_text_file(dir + "err");
    const std::string view = harness::read_text_file(dir + "view.png");
    ASSERT_FALSE(view.empty()) << far_day;
    if (far_day == 0) today_only = view;
    EXPECT_TRUE(view == today_only) << far_day;
  }
}

TEST(ProgressViews, TheWeakKeysAreDrilledAndRecorded) {
  const std::string dir = harness::scratch_dir("weak-drill");
  const std::string record = dir + "progress.sqlite";
  write_fixture(record);
  std::string weak;
  {
    auto store = practice_test::open_store(record);
    std::vector<platform::KeyFigures> figures;
    std::string error;
    ASSERT_TRUE(store->key_figures(kHeadlessToday - 29, figures, error)) << error;
    weak = lessons::choose_weak_keys(figures).keys;
  }
  ASSERT_EQ(weak.size(), 6u);
  // Five wrong keys, then "+" ends the line; Esc leaves the drill.
  const auto result = harness::run_script(
      dir, kToMyProgress + "type 3\nkey Enter\nwait 200\nshot " + dir +
               "intro.png\nkey Enter\nwait 300\n" +
               "type 1\nwait 300\ntype 1\nwait 300\ntype 1\nwait 300\ntype 1\nwait 300\n"
               "type 1\nwait 300\ntype +\nwait 100\nkey Enter\nwait 100\nkey Esc\nwait 100\n" +
               kLeave);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(harness::compare_with_golden(dir + "intro.png", "progress_weak_keys"), "");
  const Rows lines = query(record,
                           "SELECT id, characters, errors FROM practice_lines"
                           " WHERE activity = 'weak-keys'");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0][1], "5");
  EXPECT_EQ(lines[0][2], "5");
  std::set<std::string> allowed{"32"};
  for (const char key : weak) {
    allowed.insert(std::to_string(keymap::display_code_of(static_cast<uint8_t>(key))));
  }
  for (const auto& row :
       query(record, "SELECT expected FROM practice_keys WHERE line_id = " + lines[0][0])) {
    EXPECT_TRUE(allowed.count(row[0])) << "the line is made of the weak keys: " << row[0];
  }
}

TEST(ProgressViews, TooLittlePracticeForTheWeakKeysIsToldAndTheMenuStays) {
  // Without a record the message asks for six keys' worth of presses; the
  // keys after it close the menus and end the program.
  const std::string dir = harness::scratch_dir("weak-too-little");
  const auto result =
      harness::run_script(dir, kToMyProgress + "type 3\nkey Enter\nwait 200\nshot " + dir +
                                   "message.png\nkey Enter\n" + kLeave);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(harness::compare_with_golden(dir + "message.png", "progress_weak_keys_too_little"), "");
  EXPECT_EQ(query(dir + "progress.sqlite", "SELECT count(*) FROM practice_lines"), (Rows{{"0"}}));
}

// Lines of the course with each mark of the table asked 30 times and
// missed from 0 to 13 times, the Sin dot never asked.
void write_marks(const std::string& path) {
  auto store = practice_test::open_store(path);
  platform::PracticeLine line;
  line.day = kHeadlessToday;
  line.started_at = static_cast<int64_t>(kHeadlessToday) * 86400 + 9 * 3600;
  line.activity = "vowel-marks";
  int misses = 0;
  for (const keymap::MarkKey& mark : keymap::kMarkKeys) {
    if (mark.mark == keymap::kSinDotMark) continue;
    for (int i = 0; i < 30; ++i) {
      line.keys.push_back({.expected = mark.mark,
                           .typed = static_cast<uint8_t>(i < misses ? 0 : mark.mark),
                           .correct = i >= misses,
                           .interval_ms = 400});
    }
    ++misses;
  }
  line.duration_ms = 400 * static_cast<int64_t>(line.keys.size());
  practice_test::write(*store, line);
}

TEST(ProgressViews, TheHeatMapsSecondFaceColoursTheKeysByTheirMarks) {
  const std::string dir = harness::scratch_dir("heat-marks");
  write_fixture(dir + "progress.sqlite");
  write_marks(dir + "progress.sqlite");
  // Tab shows the marks; down to the bottom row and along to the backslash
  // key, qubuts's; Tab again the letters; AltGr held the marks again, with
  // the key chosen on the letters' face.
  const auto result = harness::run_script(
      dir, kToMyProgress + "key Enter\nwait 200\nshot " + dir + "letters.png\nkey Tab\nwait 100\n" +
               "key Down\nkey Down\nkey Left\nkey Left\nkey Left\nwait 100\nshot " + dir +
               "marks.png\nkey Tab\nwait 100\nshot " + dir + "letters-again.png\nhold AltGr\n" +
               "wait 100\nshot " + dir + "held.png\nrelease AltGr\nwait 100\nshot " + dir +
               "let-go.png\nkey Esc\nwait 100\n" + kLeave);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(harness::compare_with_golden(dir + "marks.png", "progress_heat_map_marks"), "");
  harness::IndexedImage held, let_go, letters_again;
  ASSERT_TRUE(harness::read_indexed_png(dir + "held.png", held));
  ASSERT_TRUE(harness::read_indexed_png(dir + "let-go.png", let_go));
  ASSERT_TRUE(harness::read_indexed_png(dir + "letters-again.png", letters_again));
  EXPECT_TRUE(let_go.pixels == letters_again.pixels) << "letting AltGr go shows the letters";
  EXPECT_FALSE(held.pixels == let_go.pixels) << "AltGr held shows the marks";
}

TEST(ProgressViews, WeakMarksAreDrilledOnLettersThatTakeThem) {
  const std::string dir = harness::scratch_dir("weak-marks");
  const std::string record = dir + "progress.sqlite";
  write_marks(record);
  // The six marks missed most: tsere, hataf segol, segol, hiriq, dagesh and
  // sheva. Wrong keys, then "+" ends the line; Esc leaves the drill.
  const auto result = harness::run_script(
      dir, kToMyProgress + "type 3\nkey Enter\nwait 200\nshot " + dir +
               "intro.png\nkey Enter\nwait 300\n" +
               "type 1\nwait 300\ntype 1\nwait 300\ntype 1\nwait 300\ntype 1\nwait 300\n"
               "type +\nwait 100\nkey Enter\nwait 100\nkey Esc\nwait 100\n" +
               kLeave);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(harness::compare_with_golden(dir + "intro.png", "progress_weak_marks"), "");
  const std::set<std::string> weak_marks = {"160", "176", "162", "166", "185", "164"};
  int marks_asked = 0;
  for (const auto& row : query(record,
                               "SELECT k.expected FROM practice_keys k JOIN practice_lines l"
                               " ON k.line_id = l.id WHERE l.activity = 'weak-keys'")) {
    const int code = std::stoi(row[0]);
    if (code < 156) continue;  // a letter, or the space
    ++marks_asked;
    EXPECT_TRUE(weak_marks.count(row[0])) << "a mark of the six: " << code;
  }
  EXPECT_GT(marks_asked, 0) << "the line asks for marks";
}

}  // namespace

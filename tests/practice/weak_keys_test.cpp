// SPDX-License-Identifier: GPL-2.0-or-later
// The six weak keys chosen from a practice record: the highest error rates
// among keys pressed at least 20 times, ties settled, and the presses still
// needed when too few keys have enough.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display_codes.h"
#include "display/keyboard_map.h"
#include "display/mark_keys.h"
#include "lessons/progress/weak_keys.h"
#include "tests/harness/program_run.h"
#include "tests/practice/practice_fixture.h"

namespace {

using practice_test::KeyCount;

// Checks choose_weak_keys on figures that went through a store: choose_from_record writes a case's
// presses as two practice lines, reads the figures back over thirty days and hands them to the
// chooser. A WeakCase pairs the counts with the keys expected, or with an empty string and the
// presses still missing when too few keys qualify. The last test moves the same presses back in
// time to find the edge of the window.
struct WeakCase {
  const char* what;
  std::vector<KeyCount> counts;  // over the last 30 days
  std::string keys;              // weakest first
  int presses_needed = 0;
};

lessons::WeakKeyChoice choose_from_record(const std::vector<KeyCount>& counts, int days_ago = 0) {
  const std::string dir = harness::scratch_dir("weak-keys");
  auto store = practice_test::open_store(dir + "progress.sqlite");
  // Spread over two lines on two days, as the learner's practice is.
  std::vector<KeyCount> first, second;
  for (const KeyCount& c : counts) {
    // The first line takes the half rounded down and the second the rest, so odd counts lose
    // nothing: 19 presses become 9 and 10, 5 misses become 2 and 3.
    first.push_back({c.key, c.asked / 2, c.wrong / 2});
    second.push_back({c.key, c.asked - c.asked / 2, c.wrong - c.wrong / 2});
  }
  // The later of the two days; the first line goes on the day before it.
  const int32_t today = practice_test::kHeadlessToday - days_ago;
  practice_test::write(*store, practice_test::line_of(today - 1, "lesson2", first, 300));
  practice_test::write(*store, practice_test::line_of(today, "game", second, 300));
  std::vector<platform::KeyFigures> figures;
  std::string error;
  // The window starts 29 days back and so spans thirty days with today. EXPECT and not ASSERT,
  // since ASSERT needs a function that returns void.
  EXPECT_TRUE(store->key_figures(practice_test::kHeadlessToday - 29, figures, error)) << error;
  return lessons::choose_weak_keys(figures);
}

TEST(WeakKeys, TheSixHighestErrorRatesAmongKeysPressedEnough) {
  // In the first case c misses 8 of 20 (40 %), then z, s, v, j and y follow down to 15 %, and d
  // with 10 % comes seventh. In the third, 6 of 60, 4 of 40 and 2 of 20 are the same 10 %, so the
  // presses decide. With five keys ready, u is nearest with 12 presses and needs 20 - 12 = 8.
  const WeakCase cases[] = {
      {"the six highest rates, weakest first",
       {{'t', 20, 1},
        {'c', 20, 8},
        {'d', 20, 2},
        {'s', 20, 6},
        {'v', 20, 5},
        {'u', 20, 0},
        {'z', 20, 7},
        {'j', 20, 4},
        {'y', 20, 3}},
       "czsvjy"},
      {"a high rate on too few presses does not count",
       {{'t', 19, 19},
        {'c', 20, 1},
        {'d', 20, 1},
        {'s', 20, 1},
        {'v', 20, 1},
        {'u', 20, 1},
        {'z', 20, 1},
        {'j', 20, 0}},
       "cdsvuz"},
      {"equal rates: the key pressed more often first",
       {{'t', 20, 2},
        {'c', 40, 4},
        {'d', 60, 6},
        {'s', 20, 0},
        {'v', 20, 0},
        {'u', 20, 0},
        {'z', 20, 0}},
       "dctsvu"},
      {"equal figures: the earlier letter first",
       {{'z', 20, 3},
        {'u', 20, 3},
        {'v', 20, 3},
        {'s', 20, 3},
        {'d', 20, 3},
        {'c', 20, 3},
        {'t', 20, 3}},
       "tcdsvu"},
      {"spaces and punctuation are no letters to drill",
       {{' ', 80, 60},
        {'q', 40, 30},
        {'t', 20, 1},
        {'c', 20, 1},
        {'d', 20, 1},
        {'s', 20, 1},
        {'v', 20, 1},
        {'u', 20, 1}},
       "tcdsvu"},
      {"final forms count like any letter",
       {{'l', 20, 9},
        {';', 20, 8},
        {'.', 20, 7},
        {'o', 20, 6},
        {'i', 20, 5},
        {',', 20, 4},
        {'t', 20, 3}},
       "l;.oi,"},
      {"five keys ready: one more needs 20 presses less the most it has",
       {{'t', 20, 1},
        {'c', 20, 1},
        {'d', 20, 1},
        {'s', 20, 1},
        {'v', 30, 1},
        {'u', 12, 1},
        {'z', 5, 1}},
       "",
       8},
      {"nothing practised: six keys of 20 presses", {}, "", 120},
  };
  for (const WeakCase& c : cases) {
    const lessons::WeakKeyChoice choice = choose_from_record(c.counts);
    EXPECT_EQ(choice.keys, c.keys) << c.what;
    EXPECT_EQ(choice.presses_needed, c.presses_needed) << c.what;
  }
}

TEST(WeakKeys, OnlyTheLastThirtyDaysCount) {
  // The same presses a month and more ago, from day 30 back, leave nothing.
  const std::vector<KeyCount> counts = {{'t', 20, 1}, {'c', 20, 1}, {'d', 20, 1},
                                        {'s', 20, 1}, {'v', 20, 1}, {'u', 20, 1}};
  // Shifted by 29 days, the first line falls just before the window and the second on its first
  // day, which leaves 10 presses a key, under the 20 required. Shifted by 28, both lines are
  // inside.
  EXPECT_EQ(choose_from_record(counts, 29).keys, "") << "one line on day 30 counts, one not";
  EXPECT_EQ(choose_from_record(counts, 28).keys, "tcdsvu");
}

TEST(WeakKeys, MarksAreKeysOfTheirOwnAmongTheWeakest) {
  const auto figures = [](uint8_t code, int asked, int wrong) {
    return platform::KeyFigures{.code = code, .asked = asked, .wrong = wrong};
  };
  const std::vector<platform::KeyFigures> record = {
      figures(128, 20, 1),  // Aleph
      figures(129, 20, 6),  // Bet
      figures(131, 20, 2),  // Dalet
      figures(132, 20, 3),  // Heh
      figures(133, 20, 0),  // Vav
      figures(display_code::kQamats, 40, 20),
      figures(keymap::kDageshMark, 20, 4),
      figures(keymap::kShinDotMark, 19, 19),  // too few to tell
  };
  const lessons::WeakKeyChoice choice = lessons::choose_weak_keys(record);
  EXPECT_EQ(choice.keys, "cvst");
  EXPECT_EQ(choice.marks, (std::vector<uint8_t>{display_code::kQamats, keymap::kDageshMark}));
}

}  // namespace

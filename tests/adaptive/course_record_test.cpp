// SPDX-License-Identifier: GPL-2.0-or-later
// The course's keys read from the practice record: only its own lines,
// only since its last start, newest first, and never the extra keys of a
// learner out of step after a slip.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "lessons/practice_record.h"
#include "tests/harness/headless_screen.h"
#include "tests/harness/program_run.h"
#include "tests/practice/practice_fixture.h"

namespace {

using practice_test::KeyCount;

TEST(CourseRecord, KeysOfTheCourseSinceItsLastStartNewestFirst) {
  const std::string dir = harness::scratch_dir("course-keys");
  auto store = practice_test::open_store(dir + "progress.sqlite");
  const int32_t day = practice_test::kHeadlessToday;
  practice_test::write(*store, practice_test::line_of(day, "adaptive", {{'a', 2, 0}}, 300));
  practice_test::write(*store, practice_test::line_of(day, "adaptive-start", {}, 0));
  practice_test::write(*store, practice_test::line_of(day, "adaptive", {{'s', 1, 0}}, 300));
  practice_test::write(*store, practice_test::line_of(day, "weak-keys", {{'d', 3, 0}}, 300));
  // A slip at F, two more wrong keys there (extra keys), then F and G right.
  platform::PracticeLine slip =
      practice_test::line_of(day, "adaptive", {{'f', 2, 1}, {'g', 1, 0}}, 250);
  platform::PracticeKey extra = slip.keys[0];
  extra.extra = true;
  slip.keys.insert(slip.keys.begin() + 1, 2, extra);
  practice_test::write(*store, slip);
  std::vector<platform::RecordedKey> keys;
  std::string error;
  ASSERT_TRUE(store->course_keys(
      "adaptive", "adaptive-start",
      [&](const platform::RecordedKey& k) {
        keys.push_back(k);
        return true;
      },
      error))
      << error;
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_EQ(keys[0].expected, keymap::display_code_of('g'));
  EXPECT_EQ(keys[0].position, 4);
  EXPECT_TRUE(keys[0].correct);
  EXPECT_EQ(keys[0].interval_ms, 250);
  EXPECT_EQ(keys[1].expected, keymap::display_code_of('f'));
  EXPECT_TRUE(keys[1].correct);
  // The one miss of F, its extra keys passed over.
  EXPECT_EQ(keys[2].expected, keymap::display_code_of('f'));
  EXPECT_FALSE(keys[2].correct);
  EXPECT_EQ(keys[2].position, 0);
  EXPECT_EQ(keys[2].line_id, keys[0].line_id);
  EXPECT_EQ(keys[3].expected, keymap::display_code_of('s'));
  EXPECT_LT(keys[3].line_id, keys[2].line_id);

  // The reader stops when asked to.
  int taken = 0;
  ASSERT_TRUE(store->course_keys(
      "adaptive", "adaptive-start", [&](const platform::RecordedKey&) { return ++taken < 2; },
      error));
  EXPECT_EQ(taken, 2);
}

// My progress plots the course's lines with the drills, as it plots the
// weak-key drill's; its start marks, the game and lesson 1 are left out.
TEST(CourseRecord, TheCoursesLinesArePlottedWithTheDrills) {
  const std::string dir = harness::scratch_dir("course-plotted");
  const int32_t day = practice_test::kHeadlessToday;
  {
    auto store = practice_test::open_store(dir + "progress.sqlite");
    int back = 0;
    for (const char* activity :
         {"adaptive", "adaptive-start", "weak-keys", "lesson2", "passage", "game", "lesson1"}) {
      practice_test::write(*store,
                           practice_test::line_of(day - back++, activity, {{'a', 5, 1}}, 300));
    }
  }
  harness::HeadlessScreen screen;
  lessons::set_practice_record_path(dir + "progress.sqlite");
  std::vector<platform::DayFigures> days;
  ASSERT_TRUE(lessons::recorded_practice_days(60, days));
  std::set<std::string> drills, passages;
  for (const platform::DayFigures& d : days) {
    const lessons::ActivityKind kind = lessons::activity_kind(d.activity);
    if (kind == lessons::ActivityKind::kDrills) drills.insert(d.activity);
    if (kind == lessons::ActivityKind::kPassages) passages.insert(d.activity);
  }
  EXPECT_EQ(drills, (std::set<std::string>{"adaptive", "lesson2", "weak-keys"}));
  EXPECT_EQ(passages, std::set<std::string>{"passage"});
  EXPECT_EQ(days.size(), 4u) << "nothing else is read for the plots";
}

}  // namespace

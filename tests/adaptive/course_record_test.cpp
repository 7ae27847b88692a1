// SPDX-License-Identifier: GPL-2.0-or-later
// The course's keys read from the practice record: only its own lines,
// only since its last start, newest first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  practice_test::write(*store,
                       practice_test::line_of(day, "adaptive", {{'f', 1, 1}, {'g', 1, 0}}, 250));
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
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0].expected, keymap::display_code_of('g'));
  EXPECT_EQ(keys[0].position, 1);
  EXPECT_TRUE(keys[0].correct);
  EXPECT_EQ(keys[0].interval_ms, 250);
  EXPECT_EQ(keys[1].expected, keymap::display_code_of('f'));
  EXPECT_FALSE(keys[1].correct);
  EXPECT_EQ(keys[1].line_id, keys[0].line_id);
  EXPECT_EQ(keys[2].expected, keymap::display_code_of('s'));
  EXPECT_LT(keys[2].line_id, keys[1].line_id);

  // The reader stops when asked to.
  int taken = 0;
  ASSERT_TRUE(store->course_keys(
      "adaptive", "adaptive-start", [&](const platform::RecordedKey&) { return ++taken < 2; },
      error));
  EXPECT_EQ(taken, 2);
}

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// Passage practice in the window, typed through the X server at a person's
// pace: the timer box counts the seconds while the keys come, and the keys
// are judged and recorded as the same keys are headless.
#include <set>
#include <string>
#include <vector>

#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"
#include "tests/platform/window_test_fixture.h"
#include "tests/practice/practice_fixture.h"

namespace {

using script::kExit;

using practice_test::query;
using window_session::Picture;
using WindowPassage = WindowTest;

// Two lines, "That is the rule" and "the peace to her", in display codes.
const std::string kPassage =
    "\x84\x8C\x8B\x84 \x80\x8C\r\n \x9C     \n"
    "\x99\x8C\x85\x9A \x8C\x84\r\n       \n";

// Past the title, "Full passages", "Practice typing", the file pattern (one
// passage matches), the question of the marks (the passage has one) and the
// start prompt.
const std::string kToPractice =
    "key Enter\ntype 5\nkey Enter\nwait 100\nkey Enter\nwait 100\nkey Enter\nwait 100\n"
    "key Enter\nwait 100\nkey Enter\nwait 1000\n";
// The first line with a wrong Samech before its space, the Enter at its
// end and the first letter of the next, a key every 400 ms.
const std::vector<std::string> kKeys = {"v", "k", "f", "v", "x", "Space", "t", "k", "Enter", "a"};
// Esc ends the practice; its result, the passages menu, and Exit.
const std::string kLeave = "key Esc\nwait 100\nkey Enter\nwait 100\nkey Esc\nwait 100\n" + kExit;

std::string key_line(const std::string& key) {
  return key.size() == 1 ? "type " + key + "\n" : "key " + key + "\n";
}

// Where two pictures differ.
struct Area {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};
Area difference(const Picture& a, const Picture& b) {
  Area area;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (a.at(x, y) == b.at(x, y)) continue;
      area.left = std::min(area.left, x), area.right = std::max(area.right, x);
      area.top = std::min(area.top, y), area.bottom = std::max(area.bottom, y);
    }
  }
  return area;
}

TEST_F(WindowPassage, TheClockRunsWhileTheKeysAreJudged) {
  const std::string sql =
      "SELECT l.activity, l.characters, l.errors, k.position, k.expected, k.typed, k.correct"
      " FROM practice_lines l JOIN practice_keys k ON k.line_id = l.id ORDER BY k.position";
  // Headless: the same keys, and the timer box found where the screen
  // changes from one second to the next while nobody types.
  const std::string headless_dir = harness::scratch_dir("wph");
  harness::write_text_file(headless_dir + "P.KAV", kPassage);
  std::string keys;
  for (const std::string& key : kKeys) keys += key_line(key) + "wait 400\n";
  const std::string shots =
      "wait 500\nshot " + headless_dir + "1.png\nwait 1000\nshot " + headless_dir + "2.png\n";
  ASSERT_EQ(harness::run_script(headless_dir, kToPractice + shots + keys + kLeave).exit_code, 0);
  const practice_test::Rows expected = query(headless_dir + "progress.sqlite", sql);
  ASSERT_EQ(expected.size(), 10u) << "every key judged, the wrong Samech too";
  EXPECT_EQ(expected[0][2], "1") << "one error";
  const Area clock = difference(window_session::picture_of_png(headless_dir + "1.png"),
                                window_session::picture_of_png(headless_dir + "2.png"));
  ASSERT_GT(clock.right, clock.left) << "no timer box seen";

  const std::string dir = harness::scratch_dir("wp");
  harness::write_text_file(dir + "P.KAV", kPassage);
  window_session::Session session;
  ASSERT_TRUE(start(session, dir));
  type(session, kToPractice);
  // While the keys come over four seconds, the seconds change at least
  // three times.
  std::set<std::vector<uint32_t>> seconds;
  for (const std::string& key : kKeys) {
    type(session, key_line(key) + "wait 400\n");
    seconds.insert(
        session.grab()
            .part(clock.left, clock.top, clock.right - clock.left + 1, clock.bottom - clock.top + 1)
            .pixels);
  }
  EXPECT_GE(seconds.size(), 4u);
  type(session, kLeave);
  EXPECT_EQ(session.wait_for_exit(20000), 0);
  EXPECT_EQ(query(dir + "progress.sqlite", sql), expected);
  EXPECT_EQ(query(dir + "progress.sqlite", "SELECT duration_ms >= 3000 FROM practice_lines"),
            (practice_test::Rows{{"1"}}));
}

}  // namespace

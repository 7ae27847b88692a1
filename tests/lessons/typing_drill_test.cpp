// SPDX-License-Identifier: GPL-2.0-or-later
// The typing drill, the line result with its repeat question, and the
// random index.
#include <gtest/gtest.h>

#include <set>

#include "lessons/keyboard/key_caps.h"
#include "lessons/lesson_random.h"
#include "lessons/typing_drill.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using lessons_test::LessonScreen;
using lessons_test::shot_pixel;

// A screen with the lesson frame's keyboard, ready for a drill line.
struct DrillScreen {
  // As a member it is constructed before the constructor's body runs, which needs a working screen
  // for getmaxx, getmaxy and draw_keyboard.
  LessonScreen screen;
  // lesson_screen is global state, so its limits are set anew for each drill instead of being
  // taken over from an earlier test.
  DrillScreen(const std::string& name, const std::string& script) : screen(name, false, script) {
    lessons::lesson_screen.maxx = kit::getmaxx();
    lessons::lesson_screen.maxy = kit::getmaxy();
    lessons::draw_keyboard(9, lessons::lesson_screen.keyboard_top,
                           lessons::lesson_screen.keyboard_bottom, true);
  }
};

// Errors and tones are separate because they can differ: "+" makes type_line return 0 although two
// wrong keys have already beeped.
struct DrillCase {
  const char* what;
  const char* text;
  const char* script;
  int errors;
  int tones;
};

// A wrong key still takes up its place: in "jx" then "k" the x stands for f, and k completes the
// line with one error. Back space moves the cursor but takes no error back, so x, back space and a
// faultless "jfk" still give 1.
TEST(TypeLine, CountsWrongKeysAndLetsBackSpaceGoBack) {
  // A key typed during the beep of a wrong key is swallowed, so the scripts
  // wait 200 ms after each wrong key.
  const DrillCase cases[] = {
      {"typed right", "jfk", "type jfk\n", 0, 0},
      {"one wrong key", "jfk", "type jx\nwait 200\ntype k\n", 1, 1},
      {"keys compare exactly", "jfk", "type J\nwait 200\ntype fK\nwait 200\n", 2, 2},
      {"space is a character", "jf kd", "type jf\nkey Space\ntype kd\n", 0, 0},
      {"back space at the first character is ignored", "jfk", "key Backspace\ntype jfk\n", 0, 0},
      {"back space twice at the first character", "jfk", "key Backspace\nkey Backspace\ntype jfk\n",
       0, 0},
      {"retyping after back space keeps the error", "jfk",
       "type x\nwait 200\nkey Backspace\ntype jfk\n", 1, 1},
      {"back space over two characters", "jfk",
       "type x\nwait 200\ntype y\nwait 200\nkey Backspace\nkey Backspace\ntype jfk\n", 2, 2},
      {"plus ends the line without errors", "jfkdls",
       "type x\nwait 200\ntype y\nwait 200\ntype +\n", 0, 2},
  };
  for (const DrillCase& c : cases) {
    DrillScreen drill("drill", c.script);
    EXPECT_EQ(lessons::type_line(100, c.text, ""), c.errors) << c.what;
    // A key left over would mean that the line ended too early, which the error count alone might
    // not show.
    EXPECT_FALSE(toolkit::key_available()) << "every key was read: " << c.what;
    const auto tones = drill.screen.events_with("tone 150");
    EXPECT_EQ(static_cast<int>(tones.size()), c.tones) << c.what;
    EXPECT_EQ(drill.screen.events_with("tone off").size(), tones.size()) << c.what;
  }
}

TEST(TypeLine, AWrongKeySoundsFor150MsAndSwallowsAKeyTypedMeanwhile) {
  // The "j" comes 50 ms into the second beep, ends it and is lost.
  DrillScreen drill("drill-beep", "type x\nwait 400\ntype x\nwait 50\ntype j\nwait 200\ntype jf\n");
  // The two x's are wrong for the first two j's, the lost "j" takes no place, and "jf" completes
  // the line: 2 errors. Had the lost key counted, it would have filled the third place, and the
  // next j would have been wrong against f.
  EXPECT_EQ(lessons::type_line(100, "jjjf", ""), 2);
  const auto events = drill.screen.events_with("tone");
  ASSERT_EQ(events.size(), 4u);
  // The events are on, off, on, off, and stoi reads the milliseconds at the start of a line,
  // stopping at the space. The first pair gives the length of an undisturbed beep, the second that
  // of the one cut short.
  const int full_ms = std::stoi(events[1]) - std::stoi(events[0]);
  EXPECT_GE(full_ms, 150);
  EXPECT_LE(full_ms, 170);
  EXPECT_LT(std::stoi(events[3]) - std::stoi(events[2]), full_ms);
}

TEST(TypeLine, FiveSecondsWithoutAKeyBlinkTheExpectedKey) {
  std::string script = "wait 5000\n";
  // Eight shots 100 ms apart sample the blinking, so the test need not know its exact phase; two
  // lit samples are enough.
  for (int i = 0; i < 8; ++i) script += "wait 100\nshot $DIR/" + std::to_string(i) + ".png\n";
  script += "type jf\n";
  DrillScreen drill("drill-patience", script);
  EXPECT_EQ(lessons::type_line(100, "jf", ""), 0);
  const lessons::KeyCap* cap = lessons::key_of('j');
  int lit = 0;
  for (int i = 0; i < 8; ++i) {
    // A missing shot yields -1 and so counts as not lit.
    lit += shot_pixel(drill.screen.dir() + std::to_string(i) + ".png", cap->x, cap->y + 18) == 12;
  }
  EXPECT_GE(lit, 2);
  // Once the line is finished the key must be back in its resting colour, whatever phase the
  // blinking was in when "j" came.
  EXPECT_EQ(drill.screen.pixel(cap->x, cap->y + 18), 10);
}

TEST(TypeLine, TheCursorStandsUnderTheCharacterAndAWrongKeyLeavesAnInvertedMark) {
  DrillScreen drill("drill-marks", "wait 10\nshot $DIR/cursor.png\ntype x\nkey Esc\n");
  {
    const toolkit::EscUnwindScope unwind(true);
    EXPECT_THROW(lessons::type_line(100, "jf", ""), toolkit::EscUnwind);
  }
  harness::IndexedImage shot;
  ASSERT_TRUE(harness::read_indexed_png(drill.screen.dir() + "cursor.png", shot));
  int cyan = 0;
  for (char p : shot.pixels) cyan += p == 3;
  EXPECT_EQ(cyan, 47) << "one cursor of 47 lit pixels";
  int marked = 0;
  const platform::Frame& f = platform::frame();
  for (int i = 0; i < f.width * f.height; ++i) marked += f.pixels[i] == 12 || f.pixels[i] == 15;
  EXPECT_GE(marked, 9 * 13) << "the inverted box of the wrong key";
}

struct ResultCase {
  const char* what;
  int errors;
  int length;
  const char* script;
  int repeat;
};

TEST(ShowLineResult, ManyErrorsAskWhetherToRepeatOtherwiseTheContinuePromptWaits) {
  // The question needs strictly more than half: 12 of 24 just waits for a key, 13 of 24 asks, and
  // so does 3 of 5. Only y or Y gives 1.
  const ResultCase cases[] = {
      {"no errors", 0, 24, "type x\n", 0},
      {"half the line", 12, 24, "type x\n", 0},
      {"more than half, yes", 13, 24, "type y\n", 1},
      {"more than half, capital yes", 13, 24, "type Y\n", 1},
      {"more than half, no", 13, 24, "type n\n", 0},
      {"more than half, another key", 13, 24, "key Enter\n", 0},
      {"odd length", 3, 5, "type y\n", 1},
  };
  for (const ResultCase& c : cases) {
    // The script holds one key: a second wait for a key would end the run.
    DrillScreen drill("result", c.script);
    EXPECT_EQ(lessons::show_line_result(300, c.errors, c.length), c.repeat) << c.what;
    EXPECT_FALSE(toolkit::key_available()) << c.what;
  }
}

TEST(RandomIndex, NeverTheSameValueTwiceInARowAndEveryValueComes) {
  lessons::reset_lesson_random();
  for (int n : {2, 3, 27}) {
    std::set<int> seen;
    // The last index is remembered across calls with different n, so the first draw of each range
    // is also checked against the final one of the range before.
    int previous = lessons::last_random_index();
    for (int i = 0; i < 2000; ++i) {
      const int r = lessons::random_index(n);
      ASSERT_GE(r, 0);
      ASSERT_LT(r, n);
      ASSERT_NE(r, previous) << "n " << n << " call " << i;
      seen.insert(r);
      previous = r;
    }
    // With each value already held to 0 to n - 1, n distinct ones mean that none is missing.
    EXPECT_EQ(static_cast<int>(seen.size()), n);
  }
  EXPECT_EQ(lessons::random_index(1), 0) << "one value allows no other; no endless loop";
  for (int i = 0; i < 1000; ++i) {
    const int r = lessons::next_random();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 32767);
  }
}

}  // namespace

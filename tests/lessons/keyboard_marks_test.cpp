// SPDX-License-Identifier: GPL-2.0-or-later
// The keyboard picture with AltGr held: every key shows the mark AltGr types
// with it, the backslash key appears for qubuts, and letting go puts the
// picture back as it was, hidden letters and all; on the title screen, in a
// lesson and in the editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"

namespace {

struct HeldCase {
  const char* what;
  std::string to_the_screen;  // keys from the start to a screen with the picture
  std::vector<std::string> arguments;
  const char* golden;
  // Keys from the screen to the end of the program.
  std::string leave = "key Esc\nwait 100\ntype 8\nkey Enter\n";
};

TEST(KeyboardMarks, AltGrHeldShowsTheMarksAndLettingGoPutsThePictureBack) {
  const HeldCase cases[] = {
      {"the title screen", "wait 300\n", {}, "keyboard_altgr_held"},
      // Lesson 2's first screen, with the letters off the home row hidden.
      {"lesson 2 on the EGA screen",
       "key Enter\ntype 2\nkey Enter\nkey Enter\nwait 300\n",
       {"/EGA"},
       "keyboard_altgr_held_ega_lesson2"},
      // The editor with a pointed word typed by AltGr keys, left unsaved.
      {"the editor",
       "key Enter\ntype 6\nkey Enter\nwait 100\ntype a\nkey AltGr+W\nkey AltGr+E\ntype k\n"
       "key AltGr+U\ntype u\nkey AltGr+U\ntype o\nwait 100\n",
       {},
       "keyboard_altgr_held_editor",
       "key Esc\nwait 50\ntype 4\nkey Enter\nwait 50\ntype n\nkey Enter\nwait 50\ntype 8\n"
       "key Enter\n"},
  };
  for (const HeldCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dir = harness::scratch_dir(std::string("keyboard-marks-") + c.golden);
    const auto result = harness::run_script(
        dir,
        c.to_the_screen + "shot " + dir + "before.png\nhold AltGr\nwait 100\nshot " + dir +
            "held.png\nrelease AltGr\nwait 100\nshot " + dir + "after.png\n" + c.leave,
        c.arguments);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(harness::compare_with_golden(dir + "held.png", c.golden), "");
    harness::IndexedImage before, after;
    ASSERT_TRUE(harness::read_indexed_png(dir + "before.png", before));
    ASSERT_TRUE(harness::read_indexed_png(dir + "after.png", after));
    EXPECT_TRUE(before.pixels == after.pixels) << "the letters are back as they were";
  }
}

}  // namespace

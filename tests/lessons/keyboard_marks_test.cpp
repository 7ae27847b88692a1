// SPDX-License-Identifier: GPL-2.0-or-later
// The keyboard picture with AltGr held: every key shows the mark AltGr types
// with it, the backslash key appears for qubuts, and letting go puts the
// picture back as it was, hidden letters and all.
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
};

TEST(KeyboardMarks, AltGrHeldShowsTheMarksAndLettingGoPutsThePictureBack) {
  const HeldCase cases[] = {
      {"the title screen", "wait 300\n", {}, "keyboard_altgr_held"},
      // Lesson 2's first screen, with the letters off the home row hidden.
      {"lesson 2 on the EGA screen",
       "key Enter\ntype 2\nkey Enter\nkey Enter\nwait 300\n",
       {"/EGA"},
       "keyboard_altgr_held_ega_lesson2"},
  };
  for (const HeldCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dir = harness::scratch_dir(std::string("keyboard-marks-") + c.golden);
    const auto result = harness::run_script(
        dir,
        c.to_the_screen + "shot " + dir + "before.png\nhold AltGr\nwait 100\nshot " + dir +
            "held.png\nrelease AltGr\nwait 100\nshot " + dir + "after.png\nkey Esc\nwait 100\n" +
            "type 8\nkey Enter\n",
        c.arguments);
    EXPECT_EQ(harness::compare_with_golden(dir + "held.png", c.golden), "");
    harness::IndexedImage before, after;
    ASSERT_TRUE(harness::read_indexed_png(dir + "before.png", before));
    ASSERT_TRUE(harness::read_indexed_png(dir + "after.png", after));
    EXPECT_TRUE(before.pixels == after.pixels) << "the letters are back as they were";
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// AltGr in a real window on a desktop with the Israeli layout, whose right
// Alt is its level-3 key: held, the keyboard picture shows the marks; with
// a letter key it types the mark of the key's place in the course's drill.
#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"
#include "tests/practice/practice_fixture.h"
// After the tests' own headers: X11's names would stand in their way.
#include "tests/platform/window_test_fixture.h"

namespace {

using WindowVowelMarks = WindowTest;
using window_session::Picture;

TEST_F(WindowVowelMarks, AltGrIsReadByItsPlaceUnderTheIsraeliLayout) {
  const std::string dir = harness::scratch_dir("window-vowel-marks");
  window_session::Session session;
  ASSERT_TRUE(start(session, dir));
  // The desktop's layout is the Israeli one from now on: its keys type
  // Hebrew letters, and its right Alt is the level-3 key.
  const std::string setxkbmap = xvfb::find_program("setxkbmap");
  if (setxkbmap.empty()) GTEST_SKIP() << "setxkbmap is not installed";
  const auto layout = harness::run_command({setxkbmap, "-display", server_.display(), "il"});
  ASSERT_EQ(layout.exit_code, 0) << layout.errors;
  ::Display* x = session.keyboard.display();
  XSync(x, False);
  ASSERT_EQ(XkbKeycodeToKeysym(x, xtest::kRightAlt, 0, 0),
            static_cast<KeySym>(XK_ISO_Level3_Shift));

  // At the title screen: AltGr held shows the marks, as headless.
  const Picture title = session.grab();
  session.keyboard.press(xtest::kRightAlt);
  const Picture held = session.settle(title);
  EXPECT_TRUE(held == window_session::picture_of_png(std::string(KAVIRON_GOLDEN_DIR) +
                                                     "/keyboard_altgr_held.png"))
      << "the marks, as on the headless screen";
  session.keyboard.release(xtest::kRightAlt);
  EXPECT_TRUE(session.settle(held) == title) << "the letters back";

  // Qamats and patah: the first line of their drill, Bet, Lamed, Mem and
  // Nun with qamats and with patah, typed by the keys' places.
  std::string line;
  for (const char letter : {'c', 'k', 'n', 'b'}) {
    line += std::string("type ") + letter + "\nkey AltGr+E\nkey Space\n";
    line += std::string("type ") + letter + "\nkey AltGr+P\n";
    if (letter != 'b') line += "key Space\n";
  }
  type(session,
       "key Enter\ntype 7\nkey Enter\ntype 4\nkey Enter\ntype 1\nkey Enter\nkey Enter\n"
       "key Enter\nkey Enter\nkey Enter\nkey Enter\n" +
           line + "key Enter\nkey Esc\nkey Esc\nkey Esc\ntype 8\nkey Enter\n");
  EXPECT_EQ(session.wait_for_exit(20000), 0);
  EXPECT_EQ(practice_test::query(dir + "progress.sqlite",
                                 "SELECT expected, count(*), sum(correct) FROM practice_keys"
                                 " WHERE expected >= 156 GROUP BY expected"),
            (practice_test::Rows{{"156", "4", "4"}, {"158", "4", "4"}}))
      << "every qamats and patah typed right";
}

}  // namespace

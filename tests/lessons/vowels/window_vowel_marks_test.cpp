// SPDX-License-Identifier: GPL-2.0-or-later
// AltGr in a real window on a desktop with the Israeli layout, whose right
// Alt is its level-3 key: held, the keyboard picture shows the marks; with
// a letter key it types the mark of the key's place in the course's drill,
// in passage practice with the marks and in the editor.
#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"
#include "tests/practice/practice_fixture.h"
// After the tests' own headers: X11's names would stand in their way.
#include "tests/platform/window_test_fixture.h"

namespace {

using window_session::Picture;

class WindowVowelMarks : public WindowTest {
 protected:
  // The desktop's layout is the Israeli one from now on: its keys type
  // Hebrew letters, and its right Alt is the level-3 key.
  void use_the_israeli_layout(window_session::Session& session) {
    const std::string setxkbmap = xvfb::find_program("setxkbmap");
    if (setxkbmap.empty()) GTEST_SKIP() << "setxkbmap is not installed";
    const auto layout = harness::run_command({setxkbmap, "-display", server_.display(), "il"});
    ASSERT_EQ(layout.exit_code, 0) << layout.errors;
    ::Display* x = session.keyboard.display();
    XSync(x, False);
    ASSERT_EQ(XkbKeycodeToKeysym(x, xtest::kRightAlt, 0, 0),
              static_cast<KeySym>(XK_ISO_Level3_Shift));
  }
};

TEST_F(WindowVowelMarks, AltGrIsReadByItsPlaceUnderTheIsraeliLayout) {
  const std::string dir = harness::scratch_dir("window-vowel-marks");
  window_session::Session session;
  ASSERT_TRUE(start(session, dir));
  use_the_israeli_layout(session);
  if (HasFatalFailure() || IsSkipped()) return;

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

TEST_F(WindowVowelMarks, PassagePracticeAndTheEditorTakeTheMarksByTheirPlaces) {
  const std::string dir = harness::scratch_dir("window-marks-typed");
  // "Shalom, be-": Shin with its dot and qamats, Lamed, Vav with holam,
  // final Mem, a space and Bet with dagesh and sheva.
  harness::write_text_file(dir + "P.KAV", "\xB5\x8C\x85\x8D \x81\r\n\x9C \xA8  \xA5\n");
  window_session::Session session;
  ASSERT_TRUE(start(session, dir));
  use_the_israeli_layout(session);
  if (HasFatalFailure() || IsSkipped()) return;

  // Practice typing over the passage, the marks asked too; Esc, its
  // result, the passages menu.
  const std::string shalom =
      "type a\nkey AltGr+E\nkey AltGr+W\ntype k\ntype u\nkey AltGr+U\ntype o\n";
  type(session,
       "key Enter\ntype 5\nkey Enter\nkey Enter\nkey Enter\ntype Y\nkey Enter\nkey Enter\n" +
           shalom + "key Space\ntype c\nkey AltGr+A\nkey AltGr+S\nkey Esc\nkey Enter\nkey Esc\n");
  // The editor: the same word, saved.
  type(session, "type 6\nkey Enter\n" + shalom + "key Enter\nkey Ctrl+S\ntype " + dir +
                    "W.KAV\nkey Enter\nkey Esc\ntype 4\nkey Enter\ntype 8\nkey Enter\n");
  EXPECT_EQ(session.wait_for_exit(20000), 0);
  EXPECT_EQ(
      practice_test::query(dir + "progress.sqlite",
                           "SELECT expected, typed, correct FROM practice_keys ORDER BY position"),
      (practice_test::Rows{{"153", "97", "1"},
                           {"156", "156", "1"},
                           {"186", "186", "1"},
                           {"140", "107", "1"},
                           {"133", "117", "1"},
                           {"168", "168", "1"},
                           {"141", "111", "1"},
                           {"32", "32", "1"},
                           {"129", "99", "1"},
                           {"164", "164", "1"},
                           {"185", "185", "1"}}));
  EXPECT_EQ(harness::read_text_file(dir + "W.KAV"), "\xB5\x8C\x85\x8D\r\n\x9C \xA8 \n\n\n");
  EXPECT_NE(harness::read_text_file(dir + "KAVIRON.INI").find("TypeMarks=YES"), std::string::npos);
}

}  // namespace

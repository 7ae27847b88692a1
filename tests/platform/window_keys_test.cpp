// SPDX-License-Identifier: GPL-2.0-or-later
// Keys typed through the X server reach the program as the keys whose US
// keycaps name them: letters, Shift's characters, digits and punctuation,
// Back Space and Enter, in the editor and its file name prompt.
#include "tests/harness/program_run.h"
#include "tests/platform/window_test_fixture.h"

namespace {

using WindowKeys = WindowTest;

TEST_F(WindowKeys, TypedKeysAreTheKeysOfTheirPositions) {
  const std::string dir = harness::scratch_dir("wk");
  window_session::Session session;
  start(session, dir);
  // Shin Ayin Vav Resh, a wrong Bet taken back; then File, Save as, and a
  // name with capitals, digits, '-', '_' and '.'.
  type(session,
       "key Enter\ntype 6\nkey Enter\nwait 100\ntype aguc\nkey Backspace\ntype r\n"
       "key Esc\nwait 50\ntype 1\nkey Enter\nwait 50\ntype 4\nkey Enter\nwait 50\ntype " +
           dir + "Ab-9_Z.KAV\nkey Enter\nwait 100\n");
  EXPECT_EQ(harness::read_text_file(dir + "Ab-9_Z.KAV"), "\x99\x92\x85\x98\n    \n");
  // Leaving: the main menu and Exit.
  type(session, "key Esc\nwait 50\ntype 4\nkey Enter\nwait 50\ntype 8\nkey Enter\n");
  EXPECT_EQ(session.wait_for_exit(20000), 0);
  // The right Alt is the level-3 key, for layouts that type a third
  // character with it.
  EXPECT_EQ(XkbKeycodeToKeysym(session.keyboard.display(), xtest::kRightAlt, 0, 0),
            static_cast<KeySym>(XK_ISO_Level3_Shift));
}

}  // namespace

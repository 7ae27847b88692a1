// SPDX-License-Identifier: GPL-2.0-or-later
// Keys typed through the X server reach the program as the keys whose US
// keycaps name them: letters, digits and punctuation, capitals with Shift,
// the function keys, Ctrl and Alt with a key, Back Space and Enter. A
// pointed text typed in the editor and saved from its menu is the file the
// same keys give headless.
#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"
#include "tests/platform/window_test_fixture.h"

namespace {

using script::kToEditor;

using WindowKeys = WindowTest;

// Into the editor; two lines of pointed letters, their marks by F-keys and
// Alt with a letter; a line taken away with Ctrl+Y; a letter put first
// after Ctrl+Home; a wrong letter taken back.
const std::string kTyping =
    kToEditor +
    "type a\nkey F8\nkey F1\ntype k\nkey Alt+O\ntype u\nkey F7\ntype o\nkey Enter\n"
    "type zz\nkey Ctrl+Y\ntype c\nkey Alt+D\nkey Alt+U\ntype h\nkey Ctrl+Home\ntype tc\n"
    "key Backspace\n";
// File, Save as, a name with capitals, digits, '-', '_' and '.'; the main
// menu and Exit.
std::string save_and_leave(const std::string& dir) {
  return script::save_file_as(dir + "Ab-9_Z.KAV") + script::kLeaveEditorAndExit;
}

TEST_F(WindowKeys, TypedKeysAreTheKeysOfTheirPositions) {
  const std::string headless_dir = harness::scratch_dir("wkh");
  ASSERT_EQ(harness::run_script(headless_dir, kTyping + save_and_leave(headless_dir)).exit_code, 0);
  const std::string expected = harness::read_text_file(headless_dir + "Ab-9_Z.KAV");
  ASSERT_GT(expected.size(), 10u);

  const std::string dir = harness::scratch_dir("wk");
  window_session::Session session;
  ASSERT_TRUE(start(session, dir));
  type(session, kTyping + save_and_leave(dir));
  EXPECT_EQ(session.wait_for_exit(20000), 0);
  EXPECT_EQ(harness::read_text_file(dir + "Ab-9_Z.KAV"), expected);
  // The right Alt is the level-3 key, for layouts that type a third
  // character with it.
  EXPECT_EQ(XkbKeycodeToKeysym(session.keyboard.display(), xtest::kRightAlt, 0, 0),
            static_cast<KeySym>(XK_ISO_Level3_Shift));
}

}  // namespace

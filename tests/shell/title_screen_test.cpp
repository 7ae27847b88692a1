// SPDX-License-Identifier: GPL-2.0-or-later
// The title screen: both halves, the text area's bottom taken from the
// keyboard picture, and the wait for a key with type-ahead discarded.
#include <gtest/gtest.h>

#include "lessons/keyboard/key_caps.h"
#include "shell/title_screen.h"
#include "tests/harness/script_steps.h"
#include "tests/lessons/lesson_fixture.h"
#include "toolkit/key_input.h"

namespace {

using script::kExit;

using lessons_test::LessonScreen;

TEST(TitleScreen, TheTextAreaEndsJustAboveTheKeyboardPicture) {
  for (bool ega : {false, true}) {
    LessonScreen screen("title-area", ega, "key Enter\n");
    shell::draw_title_first_half();
    shell::draw_title_second_half();
    EXPECT_EQ(lessons::keyboard_top() - 1, ega ? 207 : 278);
    EXPECT_EQ(screen.keyboard_drawings(), 1);
    EXPECT_EQ(lessons::key_cap_count(), 37) << "the records describe the picture";
    EXPECT_EQ(hebrew::text_scale(), 0);
    EXPECT_EQ(kit::gettextsettings().horizontal, kit::kLeftText);
  }
}

TEST(TitleScreen, TheWaitDropsAKeyTypedAheadAndTakesTheNextOne) {
  LessonScreen screen("title-wait", false, "type a\nwait 2000\ntype b\n");
  shell::draw_title_first_half();
  // Polling does not take the key, so the "a" is still pending when the second half starts. Had it
  // ended the wait, the clock would stand well short of the 2000 ms at which "b" is typed.
  while (!toolkit::key_available()) {
  }  // the "a" is typed ahead of the wait
  shell::draw_title_second_half();
  EXPECT_GE(platform::now_ms(), 2000) << "the key typed ahead did not end the wait";
  EXPECT_FALSE(toolkit::key_available());
}

TEST(TitleScreen, GoldenThroughTheProgram) {
  for (bool ega : {false, true}) {
    const std::string dir = harness::scratch_dir(ega ? "title-ega" : "title-vga");
    const std::string shot = dir + "title.png";
    const auto result =
        harness::run_script(dir, "wait 100\nshot " + shot + "\nkey Enter\n" + kExit,
                            ega ? std::vector<std::string>{"/EGA"} : std::vector<std::string>{});
    EXPECT_EQ(result.exit_code, 0) << "one key passes the title, then the menu's Exit";
    EXPECT_EQ(harness::compare_with_golden(shot, ega ? "title_ega" : "title_vga"), "");
  }
}

}  // namespace

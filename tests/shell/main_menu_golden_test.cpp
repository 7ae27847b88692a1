// SPDX-License-Identifier: GPL-2.0-or-later
// Golden screenshots of the main menu in two colour sets and both fonts, of
// the colour menu over "Fun and games", and of the exit question.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"

namespace {

struct GoldenCase {
  const char* name;
  const char* settings;  // KAVIRON.INI at start-up
  std::string keys;      // after the title screen's key
};

TEST(MainMenuGolden, Screens) {
  const GoldenCase cases[] = {
      {"main_menu_green_block", "", ""},
      {"main_menu_red_block", "ColorSet=3\r\n", ""},
      {"main_menu_green_script", "IsScript=YES\r\n", ""},
      {"fun_and_games_colors", "ColorSet=1\r\n", "type 7\nkey Enter\nkey Enter\n"},
      {"exit_question", "", "key Esc\n"},
  };
  for (const GoldenCase& c : cases) {
    const std::string dir = harness::scratch_dir(c.name);
    harness::write_text_file(dir + "KAVIRON.INI", c.settings);
    harness::run_script(dir, "key Enter\n" + c.keys + "wait 100\nshot " + dir + "shot.png\n");
    EXPECT_EQ(harness::compare_with_golden(dir + "shot.png", c.name), "") << c.name;
  }
}

}  // namespace

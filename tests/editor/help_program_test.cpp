// SPDX-License-Identifier: GPL-2.0-or-later
// The help viewer through the real program: "Help" in "Fun and games" opens
// the "Games" topic of the help file in the program's directory.
#include <gtest/gtest.h>

#include "tests/editor/help_test_support.h"
#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"

namespace {

using script::kExit;
using script::kToEditor;

TEST(HelpProgram, FunAndGamesHelpOpensTheGamesTopic) {
  const std::string dir = harness::scratch_dir("help-program");
  help_test::write_help_file(dir, {"\\WText Editing",
                                   "",
                                   "",
                                   "Typing and moving the cursor.",
                                   "",
                                   "\\WGames",
                                   "",
                                   "",
                                   "\\TLetter invaders\\K: Hebrew letters fall down the",
                                   "screen in columns. Type each letter before it lands:",
                                   "\\HZMFN\\n] i",
                                   "",
                                   "\\Xa miss costs a life\\K, a hit earns points.",
                                   "",
                                   "\tPress Esc to leave the game.",
                                   "",
                                   "\\WPrint menu",
                                   "",
                                   "",
                                   "Printing a document."});
  const std::string shot = dir + "games.png";
  const harness::RunResult run =
      harness::run_script(dir, "key Enter\ntype 7\nkey Enter\ntype 6\nkey Enter\nwait 100\nshot " +
                                   shot + "\nkey Esc\nwait 100\nkey Esc\nwait 100\n" + kExit);
  EXPECT_EQ(run.exit_code, 0) << "Esc closes help, then the submenu; Exit ends";
  EXPECT_EQ(harness::compare_with_golden(shot, "help_games_page"), "");
}

// The shipped help file: the games topic names every item of "Fun and
// games", and "My progress" has a topic of its own, found by its name from
// the editor's help.
TEST(HelpProgram, TheShippedHelpCoversFunAndGamesAndMyProgress) {
  const std::string help =
      harness::read_text_file(std::string(KAVIRON_SOURCE_DIR) + "/data/src/KAVIRON.HLP.txt");
  const size_t games = help.find("\\WGames");
  const size_t next = help.find("\\W", games + 1);
  ASSERT_NE(games, std::string::npos);
  for (const char* item :
       {"Change color", "Change font", "Letter invaders", "Vowel marks", "My progress", "Help"}) {
    EXPECT_LT(help.find(std::string("\\K") + item, games), next) << item;
  }
  EXPECT_NE(help.find("\\WMy progress"), std::string::npos);
  EXPECT_NE(help.find("\\WVowel marks"), std::string::npos);

  const std::string dir = harness::scratch_dir("help-shipped");
  harness::write_text_file(
      dir + "KAVIRON.HLP",
      harness::read_text_file(std::string(KAVIRON_SOURCE_DIR) + "/data/KAVIRON.HLP"));
  const struct {
    const char* golden;
    std::string keys;
  } pages[] = {
      {"help_games_shipped", "key Enter\ntype 7\nkey Enter\ntype 6\nkey Enter\nwait 100\n"},
      // The editor's menu, Help, Others..., the subject typed.
      {"help_my_progress",
       kToEditor + "key Esc\nwait 100\ntype 3\nkey Enter\nwait 100\n"
                   "type 5\nkey Enter\nwait 100\ntype My progress\nkey Enter\nwait 100\n"},
  };
  for (const auto& page : pages) {
    const std::string shot = dir + page.golden + ".png";
    harness::run_script(dir, page.keys + "shot " + shot + "\n");
    EXPECT_EQ(harness::compare_with_golden(shot, page.golden), "") << page.golden;
  }
}

// Help left by a closed window (here the script running out while it is up)
// gives back the screen areas it saved: a leak would fail the sanitizer
// build's run at exit.
TEST(HelpProgram, HelpLeftByAClosedWindowEndsTheProgramCleanly) {
  const std::string dir = harness::scratch_dir("help-closed");
  help_test::write_help_file(dir, {"\\WGames", "", "", "Letter invaders."});
  const harness::RunResult run =
      harness::run_script(dir, "key Enter\ntype 7\nkey Enter\ntype 5\nkey Enter\nwait 100\n");
  EXPECT_EQ(run.exit_code, 3) << run.errors;
  EXPECT_EQ(run.errors.find("LeakSanitizer"), std::string::npos) << run.errors;
}

}  // namespace

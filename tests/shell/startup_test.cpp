// SPDX-License-Identifier: GPL-2.0-or-later
// Start-up through the real binary: the switches, the display check, the
// journal arguments and the end of a key script.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"

namespace {

using script::kExit;

using harness::run_kaviron;
using harness::run_script;

TEST(StartupSwitches, WhichCommandsPrintsTwoLinesBeforeAnyGraphics) {
  // No --headless: the switch ends the program before a display is looked for.
  const auto result = run_kaviron({"__WhichCommands"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.output, "__WhichCommands\n__WhenCompiled\n");
}

TEST(StartupSwitches, HelpAndVersionAnswerWithoutADisplay) {
  // No --headless, and the tests have no display: both end before one is opened.
  struct Case {
    // The first argument labels a failed check, so a row needs at least one; the third row reports
    // itself as /EGA.
    std::vector<std::string> args;
    int exit_code;
    const char* output_starts;
    const char* errors_hold;
  };
  const Case cases[] = {
      {{"--help"}, 0, "Usage: kaviron [OPTION]...", ""},
      {{"-h"}, 0, "Usage: kaviron [OPTION]...", ""},
      {{"/EGA", "--help"}, 0, "Usage: kaviron [OPTION]...", ""},
      {{"--version"}, 0, "Keyboard Kaviron 1.5c\n", ""},
      {{"--colour"}, 2, "", "unknown option --colour (kaviron --help lists the options)"},
  };
  for (const Case& c : cases) {
    const auto result = run_kaviron(c.args);
    EXPECT_EQ(result.exit_code, c.exit_code) << c.args[0];
    // rfind with start position 0 can match only at index 0, which makes this a test of how the
    // output begins: text in front of the usage line fails the row, text after it does not.
    EXPECT_EQ(result.output.rfind(c.output_starts, 0), 0u) << c.args[0] << ": " << result.output;
    EXPECT_NE(result.errors.find(c.errors_hold), std::string::npos) << result.errors;
  }
  const std::string help = run_kaviron({"--help"}).output;
  for (const char* word : {"--fullscreen", "--scale", "--dir", "--headless", "--keys", "--shot",
                           "--events", "--memory", "/EGA", "/AT", "KAVIRON.INI", "key script"}) {
    EXPECT_NE(help.find(word), std::string::npos) << word;
  }
}

// The pair stands in the reverse of the order in which __WhichCommands lists it, so position on
// the command line decides. /EGA in front does not use up the first place, and the exact
// comparison allows no line break after the text.
TEST(StartupSwitches, TheFirstOfTheTwoSwitchesWins) {
  const auto result = run_kaviron({"/EGA", "__WhenCompiled", "__WhichCommands"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.output, "OCT 22 1992");
}

TEST(StartupSwitches, SwitchesAreCaseSensitive) {
  const auto dir = harness::scratch_dir("case");
  // Past the title, then "Exit" in the main menu.
  const auto result = run_script(dir, "key Enter\n" + kExit, {"__whichcommands"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.output, "");
}

TEST(StartupScript, AnUnreadableScriptLineEndsTheProgramWithCodeTwo) {
  const auto dir = harness::scratch_dir("bad-script");
  const auto result = run_script(dir, "key Enter\nkey Hyper\n");
  EXPECT_EQ(result.exit_code, 2);
  // The first script line is valid, so the 2 is the line holding the unknown key, counted from 1.
  EXPECT_NE(result.errors.find("script.keys:2"), std::string::npos) << result.errors;
}

TEST(StartupScript, AScriptThatRunsOutEndsAfterTenSecondsWithCodeThree) {
  const auto dir = harness::scratch_dir("runs-out");
  const auto result = run_script(dir, "wait 10\n");
  EXPECT_EQ(result.exit_code, 3);
  // The script's end, ten seconds after its last key, and then the exit.
  ASSERT_GE(result.events.size(), 2u);
  // An event starts with its time in milliseconds: 10 from the wait plus 10000 gives 10010. The
  // size check above must stop the test on a shorter list, because size() is unsigned and size() -
  // 2 would wrap round.
  EXPECT_EQ(result.events[result.events.size() - 2], "10010 script-ended");
  EXPECT_EQ(result.events.back(), "10010 exit");
}

}  // namespace

namespace {

// Returns -1 for a picture that cannot be read, which matches no expected height, so a run without
// a usable screenshot fails.
int shot_height(const std::string& png) {
  harness::IndexedImage image;
  return harness::read_indexed_png(png, image) ? image.height : -1;
}

TEST(StartupSwitches, EgaInAnyCaseAndAnyPositionGivesThe350RowScreen) {
  // "/EgaX" shows that letters after the switch are ignored, and "/at" that the switch need not
  // come first. "/EG" below is one letter short and leaves 480 rows.
  for (const char* word : {"/EGA", "/ega", "/EgaX"}) {
    const auto dir = harness::scratch_dir("ega");
    const auto result = run_script(dir, "key Enter\nkey Esc\nkey Enter\n",
                                   {"/at", word, "--shot", dir + "screen.png"});
    EXPECT_EQ(shot_height(dir + "screen.png"), 350) << word;
  }
  const auto dir = harness::scratch_dir("vga");
  run_script(dir, "key Enter\nkey Esc\nkey Enter\n", {"/EG", "--shot", dir + "screen.png"});
  EXPECT_EQ(shot_height(dir + "screen.png"), 480);
}

TEST(StartupJournal, TwoArgumentsRecordTheKeysThreeOpenNoJournal) {
  const auto dir = harness::scratch_dir("journal-args");
  run_script(dir, "type x\n", {"w", dir + "keys.jnl"});
  EXPECT_EQ(harness::read_text_file(dir + "keys.jnl"), "x");

  // A folder of its own keeps the journal recorded above from being mistaken for one made by this
  // run.
  const auto three = harness::scratch_dir("journal-three");
  run_script(three, "type x\n", {"/EGA", "w", three + "keys.jnl"});
  EXPECT_FALSE(std::filesystem::exists(three + "keys.jnl"));
}

TEST(StartupJournal, AJournalThatCannotBeOpenedIsSimplyAbsent) {
  // The keys typed past the title to the main menu, and the menu itself,
  // are those of a run with no journal named.
  const auto dir = harness::scratch_dir("journal-missing");
  const auto result = run_script(dir, "key Enter\ntype 3\nwait 100\nshot " + dir + "menu.png\n",
                                 {"r", dir + "no-such-journal"});
  EXPECT_EQ(result.exit_code, 3) << "the program ran on until its keys ran out";
  EXPECT_EQ(result.errors, "");
  const auto plain = harness::scratch_dir("journal-none");
  run_script(plain, "key Enter\ntype 3\nwait 100\nshot " + plain + "menu.png\n");
  const std::string menu = harness::read_text_file(dir + "menu.png");
  EXPECT_FALSE(menu.empty());
  EXPECT_TRUE(menu == harness::read_text_file(plain + "menu.png"));
}

}  // namespace

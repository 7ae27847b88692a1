// SPDX-License-Identifier: GPL-2.0-or-later
// Start-up through the real binary: the switches, the display check, the
// journal arguments and the end of a key script.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"

namespace {

using harness::run_kaviron;
using harness::run_script;

TEST(StartupSwitches, WhichCommandsPrintsTwoLinesBeforeAnyGraphics) {
  // No --headless: the switch ends the program before a display is looked for.
  const auto result = run_kaviron({"__WhichCommands"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.output, "__WhichCommands\n__WhenCompiled\n");
}

TEST(StartupSwitches, TheFirstOfTheTwoSwitchesWins) {
  const auto result = run_kaviron({"/EGA", "__WhenCompiled", "__WhichCommands"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.output, "OCT 22 1992");
}

TEST(StartupSwitches, SwitchesAreCaseSensitive) {
  const auto dir = harness::scratch_dir("case");
  // Past the title, then "Exit" in the main menu.
  const auto result = run_script(dir, "key Enter\ntype 8\nkey Enter\n", {"__whichcommands"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.output, "");
}

TEST(StartupScript, AnUnreadableScriptLineEndsTheProgramWithCodeTwo) {
  const auto dir = harness::scratch_dir("bad-script");
  const auto result = run_script(dir, "key Enter\nkey Hyper\n");
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_NE(result.errors.find("script.keys:2"), std::string::npos) << result.errors;
}

TEST(StartupScript, AScriptThatRunsOutEndsAfterTenSecondsWithCodeThree) {
  const auto dir = harness::scratch_dir("runs-out");
  const auto result = run_script(dir, "wait 10\n");
  EXPECT_EQ(result.exit_code, 3);
  ASSERT_FALSE(result.events.empty());
  EXPECT_NE(result.events.back().find("script-ended"), std::string::npos);
}

}  // namespace

namespace {

int shot_height(const std::string& png) {
  harness::IndexedImage image;
  return harness::read_indexed_png(png, image) ? image.height : -1;
}

TEST(StartupSwitches, EgaInAnyCaseAndAnyPositionGivesThe350RowScreen) {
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

  const auto three = harness::scratch_dir("journal-three");
  run_script(three, "type x\n", {"/EGA", "w", three + "keys.jnl"});
  EXPECT_FALSE(std::filesystem::exists(three + "keys.jnl"));
}

TEST(StartupJournal, AJournalThatCannotBeOpenedIsSimplyAbsent) {
  const auto dir = harness::scratch_dir("journal-missing");
  const auto result = run_script(dir, "type x\n", {"r", dir + "no-such-journal"});
  EXPECT_NE(result.exit_code, 1);
  EXPECT_EQ(result.errors, "");
}

}  // namespace

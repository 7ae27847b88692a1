// SPDX-License-Identifier: GPL-2.0-or-later
// A golden screen of Letter invaders through the real program: a letter in
// the middle of its fall after a miss, the points panel showing the loss
// with its minus sign.
#include <gtest/gtest.h>

#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"

namespace {

using script::kExit;

TEST(GameGoldens, ALetterMidFallAfterAMiss) {
  // Past the title into "Fun and games", "Letter invaders" at level 10; a
  // digit is a miss. After the game the submenu closes and Exit ends.
  const std::string dir = harness::scratch_dir("golden-invaders");
  const std::string shot = dir + "fall.png";
  const auto result =
      harness::run_script(dir,
                          "key Enter\ntype 7\nkey Enter\ntype 3\nkey Enter\ntype 10\nkey Enter\n"
                          "wait 100\ntype 1\nwait 150\nshot " +
                              shot + "\nkey Esc\nwait 100\nkey Enter\nkey Esc\nwait 100\n" + kExit);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(harness::compare_with_golden(shot, "invaders_mid_fall"), "");
}

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// The course of the vowel marks through the real program: its menu of
// groups, a group's screens with the keys of its marks lit while AltGr is
// held, and a drill line of pointed syllables typed with a wrong mark and
// with the dagesh both before and after the vowel, recorded key by key.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"
#include "tests/practice/practice_fixture.h"

namespace {

using practice_test::query;
using practice_test::Rows;

// From the title to the course's menu of groups in "Fun and games".
const std::string kToTheGroups =
    "key Enter\nwait 100\ntype 7\nkey Enter\nwait 100\ntype 4\nkey Enter\nwait 200\n";
// Out of a lesson and the menus, to the end of the program.
const std::string kToTheEnd =
    "key Esc\nwait 100\nkey Esc\nwait 100\nkey Esc\nwait 100\ntype 8\nkey Enter\n";

TEST(VowelCourse, TheGroupsMenuAndAGroupsMarksWithTheirKeysLitWhileAltGrIsHeld) {
  const std::string dir = harness::scratch_dir("vowel-course-screens");
  // Group 3: its first screen of marks (hiriq and holam), then the second
  // (qubuts and shuruk), held.
  const auto result = harness::run_script(
      dir, kToTheGroups + "shot " + dir + "groups.png\ntype 3\nkey Enter\nwait 200\nkey Enter\n" +
               "wait 200\nhold AltGr\nwait 100\nshot " + dir + "held.png\nrelease AltGr\n" +
               "wait 100\nshot " + dir + "let-go.png\n" + kToTheEnd);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(harness::compare_with_golden(dir + "groups.png", "vowel_marks_groups"), "");
  EXPECT_EQ(harness::compare_with_golden(dir + "held.png", "vowel_marks_qubuts_held"), "");
  // Let go, the backslash key stays: a drill of qubuts may blink it.
  EXPECT_EQ(harness::compare_with_golden(dir + "let-go.png", "vowel_marks_qubuts"), "");
}

TEST(VowelCourse, ADrillLineIsJudgedMarkByMarkInEitherOrderAndRecorded) {
  const std::string dir = harness::scratch_dir("vowel-course-drill");
  // Script letters; then the dagesh group, past its three screens and the
  // drill's, to its first line: Bet with qamats and Bet with patah, Kaph
  // with each, Pe with segol and tsere, Tav with hiriq and holam, each with
  // its dagesh.
  const std::string to_the_line =
      "key Enter\nwait 100\ntype 7\nkey Enter\nwait 100\ntype 2\nkey Enter\nwait 100\ntype 2\n"
      "key Enter\nwait 300\ntype 7\nkey Enter\nwait 100\ntype 4\nkey Enter\nwait 100\ntype 5\n"
      "key Enter\nwait 100\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nwait 300\n";
  // The dagesh first, the vowel first, and patah typed for qamats (its
  // tone waited out); then the rest right.
  const std::string line =
      "type c\nkey AltGr+S\nkey AltGr+E\nkey Space\n"
      "type c\nkey AltGr+P\nkey AltGr+S\nkey Space\n"
      "type f\nkey AltGr+S\nkey AltGr+P\nwait 300\nshot " +
      dir +
      "wrong.png\nkey Space\n"
      "type f\nkey AltGr+P\nkey AltGr+S\nkey Space\n"
      "type p\nkey AltGr+S\nkey AltGr+X\nkey Space\ntype p\nkey AltGr+M\nkey AltGr+S\nkey Space\n"
      "type ,\nkey AltGr+S\nkey AltGr+J\nkey Space\ntype ,\nkey AltGr+U\nkey AltGr+S\nwait 300\n"
      "shot " +
      dir + "result.png\n";
  const auto result = harness::run_script(dir, to_the_line + line + kToTheEnd);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(harness::compare_with_golden(dir + "wrong.png", "vowel_marks_drill_wrong_mark"), "");
  const std::string record = dir + "progress.sqlite";
  EXPECT_EQ(query(record, "SELECT activity, characters, errors FROM practice_lines"),
            (Rows{{"vowel-marks", "31", "1"}}));
  // Bet 129, Kaph 139, Pe 148, Tav 154, the space 32; qamats 156, patah
  // 158, tsere 160, segol 162, hiriq 166, holam 168 and the dagesh 185, each
  // a key of its own.
  const Rows keys =
      query(record, "SELECT expected, typed, correct FROM practice_keys ORDER BY position");
  const Rows expected = {
      {"129", "99", "1"},  {"185", "185", "1"}, {"156", "156", "1"}, {"32", "32", "1"},
      {"129", "99", "1"},  {"158", "158", "1"}, {"185", "185", "1"}, {"32", "32", "1"},
      {"139", "102", "1"}, {"185", "185", "1"}, {"156", "158", "0"}, {"32", "32", "1"},
      {"139", "102", "1"}, {"158", "158", "1"}, {"185", "185", "1"}, {"32", "32", "1"},
      {"148", "112", "1"}, {"185", "185", "1"}, {"162", "162", "1"}, {"32", "32", "1"},
      {"148", "112", "1"}, {"160", "160", "1"}, {"185", "185", "1"}, {"32", "32", "1"},
      {"154", "44", "1"},  {"185", "185", "1"}, {"166", "166", "1"}, {"32", "32", "1"},
      {"154", "44", "1"},  {"168", "168", "1"}, {"185", "185", "1"},
  };
  EXPECT_EQ(keys, expected);
}

}  // namespace

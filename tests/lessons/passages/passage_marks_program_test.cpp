// SPDX-License-Identifier: GPL-2.0-or-later
// Passage practice over a pointed passage with "Type the vowel marks too":
// each letter, then its marks with AltGr in any order; a wrong mark asked
// again, a mark before its letter, marks passed over by going on; every
// key and mark in the record, the choice kept in the settings and offered
// again, and the screen in block and script letters.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"
#include "tests/practice/practice_fixture.h"

namespace {

using practice_test::query;
using practice_test::Rows;

// "Shalom, be-" and "to her": Shin with its dot and qamats, Lamed, Vav with
// holam, final Mem, a space and Bet with dagesh and sheva; then Lamed, Heh.
const std::string kPointed =
    "\xB5\x8C\x85\x8D \x81\r\n\x9C \xA8  \xA5\n"
    "\x8C\x84\r\n  \n";

// Past the title, "Full passages", "Practice typing" and the file pattern
// (one passage matches) to the question of the marks.
const std::string kToQuestion = "key Enter\ntype 5\nkey Enter\nkey Enter\nkey Enter\nwait 50\n";
// The result of a run left with Esc, the passages menu, and Exit.
const std::string kLeave =
    "key Esc\nwait 100\nkey Enter\nwait 100\nkey Esc\nwait 100\ntype 8\nkey Enter\n";

const char* const kRows =
    "SELECT expected, typed, correct, extra FROM practice_keys ORDER BY line_id, position";

TEST(PassageMarks, EachLetterThenItsMarksInAnyOrderAndTheChoiceIsKept) {
  for (const bool script : {false, true}) {
    SCOPED_TRACE(script ? "script letters" : "block letters");
    const std::string dir = harness::scratch_dir(script ? "marks-script" : "marks-block");
    harness::write_text_file(dir + "P.KAV", kPointed);
    if (script) harness::write_text_file(dir + "KAVIRON.INI", "IsScript=YES\r\n");
    const std::string golden = script ? "passage_marks_script" : "passage_marks_block";
    const std::string keys =
        kToQuestion +
        "type Y\nkey Enter\nwait 50\nkey Enter\nwait 300\n"
        // Shin, the qamats before the Shin dot; Lamed; Vav, a patah for its
        // holam, then the holam; final Mem; the space.
        "type a\nkey AltGr+E\nkey AltGr+W\ntype k\ntype u\nkey AltGr+P\nwait 200\n"
        "key AltGr+U\ntype o\nkey Space\n"
        // Bet and its dagesh, its sheva passed over by Enter at the line end.
        "type c\nkey AltGr+S\nwait 100\nshot " +
        dir + "marks.png\nkey Enter\nwait 200\nshot " + dir +
        "passed.png\n"
        // A mark before the Lamed, then the Lamed and the Heh.
        "key AltGr+E\nwait 200\ntype kv\nwait 100\n" +
        kLeave;
    const harness::RunResult run = harness::run_script(dir, keys);
    ASSERT_EQ(run.exit_code, 0);
    EXPECT_EQ(harness::compare_with_golden(dir + "passed.png", golden), "");
    EXPECT_EQ(query(dir + "progress.sqlite", kRows),
              (Rows{{"153", "97", "1", "0"},   // Shin
                    {"156", "156", "1", "0"},  // qamats
                    {"186", "186", "1", "0"},  // the Shin dot
                    {"140", "107", "1", "0"},  // Lamed
                    {"133", "117", "1", "0"},  // Vav
                    {"168", "158", "0", "0"},  // a patah for the holam
                    {"168", "168", "1", "0"},  // the holam
                    {"141", "111", "1", "0"},  // final Mem
                    {"32", "32", "1", "0"},    // the space
                    {"129", "99", "1", "0"},   // Bet
                    {"185", "185", "1", "0"},  // the dagesh
                    {"164", "13", "0", "0"},   // the sheva, passed over
                    {"32", "13", "1", "0"},    // the line end
                    {"140", "156", "0", "0"},  // a qamats before the Lamed
                    {"140", "107", "1", "0"},  // the Lamed
                    {"132", "118", "1", "0"}}));
    // The Enter's time is the line end's: the sheva it passed over took no
    // time of its own.
    EXPECT_EQ(query(dir + "progress.sqlite",
                    "SELECT interval_ms = 0, interval_ms >= 100 FROM practice_keys"
                    " WHERE typed = 13 ORDER BY position"),
              (Rows{{"1", "0"}, {"0", "1"}}));
    EXPECT_EQ(query(dir + "progress.sqlite", "SELECT characters, errors FROM practice_lines"),
              (Rows{{"16", "3"}}));
    EXPECT_NE(harness::read_text_file(dir + "KAVIRON.INI").find("TypeMarks=YES\r\n"),
              std::string::npos);

    // The next run offers the marks again: Enter takes them.
    const harness::RunResult again = harness::run_script(
        dir, kToQuestion + "key Enter\nwait 50\nkey Enter\nwait 300\ntype a\nkey AltGr+W\n" +
                 "wait 100\n" + kLeave);
    ASSERT_EQ(again.exit_code, 0);
    EXPECT_EQ(
        query(dir + "progress.sqlite",
              "SELECT expected, typed FROM practice_keys WHERE line_id = 2 ORDER BY position"),
        (Rows{{"153", "97"}, {"186", "186"}}));
  }
}

}  // namespace

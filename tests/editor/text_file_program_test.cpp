// SPDX-License-Identifier: GPL-2.0-or-later
// UTF-8 text files through the real program: opened with File, Open in the
// editor, shown, saved back as text or typed and saved as a new text file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"
#include "tests/harness/psalm_text.h"
#include "tests/harness/script_steps.h"

namespace {

using script::kExit;

using script::answer;
using script::kLeaveEditorAndExit;
using script::kToEditor;
using script::open_file;

TEST(TextFileProgram, APassageOpensShownAndSavesBackUnchanged) {
  const std::string dir = harness::short_scratch_dir("psalm");
  const std::string text = harness::psalm_23_text();
  harness::write_text_file(dir + "ps.txt", text);
  const harness::RunResult run =
      harness::run_script(dir, kToEditor + open_file(dir + "ps.txt") + "key Home\nshot " + dir +
                                   "shown.png\n" + "key Ctrl+S\n" + kLeaveEditorAndExit);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(harness::compare_with_golden(dir + "shown.png", "editor_text_file_psalm23"), "");
  EXPECT_EQ(harness::read_text_file(dir + "ps.txt.bak"), text);
  EXPECT_EQ(harness::read_text_file(dir + "ps.txt"), text) << "UTF-8 to a document and back";
}

TEST(TextFileProgram, WhatCannotBeShownIsCountedInAMessage) {
  const std::string dir = harness::short_scratch_dir("unshown");
  harness::write_text_file(dir + "a.TXT",
                           "\xEF\xBB\xBFhello \u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD\r\n");
  const harness::RunResult run =
      harness::run_script(dir, kToEditor + open_file(dir + "a.TXT") + "shot " + dir +
                                   "message.png\nkey Enter\n" + answer(kLeaveEditorAndExit));
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(harness::compare_with_golden(dir + "message.png", "editor_text_file_unshown"), "");
}

TEST(TextFileProgram, TenMegabytesOfDamagedTextOpenWithoutFault) {
  const std::string dir = harness::short_scratch_dir("huge");
  std::string bytes;
  uint32_t seed = 7;
  while (bytes.size() < 10u << 20) {
    seed = seed * 1103515245 + 12345;
    bytes += seed % 5 == 0 ? std::string(1 + seed % 200, static_cast<char>(0x80 | (seed >> 25)))
                           : "שָׁלוֹם עוֹלָם\n";
  }
  harness::write_text_file(dir + "big.txt", bytes);
  // The 1000 lines' message, then the count of what could not be shown.
  const harness::RunResult run = harness::run_script(
      dir, kToEditor + open_file(dir + "big.txt") + "shot " + dir + "lines.png\nkey Enter\n" +
               answer("key Enter\n") + answer("key PgDn\nkey Ctrl+End\nkey End\ntype v\n") +
               "key Ctrl+S\n" + kLeaveEditorAndExit);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(harness::compare_with_golden(dir + "lines.png", "editor_text_file_1000_lines"), "");
  // What was saved is valid UTF-8 of at most 1000 lines, its damage shown
  // as the placeholder.
  const std::string saved = harness::read_text_file(dir + "big.txt");
  EXPECT_LE(std::count(saved.begin(), saved.end(), '\n'), 1000);
  EXPECT_NE(saved.find('?'), std::string::npos);
  EXPECT_EQ(saved.find('\x80'), std::string::npos);
}

TEST(TextFileProgram, ATypedParagraphSavedAsATextFileIsUtf8InLogicalOrder) {
  const std::string dir = harness::scratch_dir("text-save");
  // Shalom (Shin with its dot and qamats, Lamed, holam on Vav, Mem Sofit),
  // the number 12 typed digit by digit (the caret stays before the digits
  // until Left moves it past them), then words enough to wrap.
  std::string keys = kToEditor + "type a\nkey F8\nkey F1\ntype kuo\nkey Right\nkey F4\nkey Left\n";
  keys += "type  12\nkey Left\nkey Left\ntype ";
  for (int i = 0; i < 20; ++i) keys += " cxv";
  // The word that wrapped took a space along to the next line, after the
  // caret: End goes past it before Enter ends the paragraph.
  keys += "\nkey End\nkey Enter\n";
  const harness::RunResult run = harness::run_script(
      dir,
      keys + "key Ctrl+S\n" + answer("type " + dir + "a.txt\nkey Enter\n") + kLeaveEditorAndExit);
  EXPECT_EQ(run.exit_code, 0);
  std::string expected = "\u05E9\u05B8\u05C1\u05DC\u05D5\u05B9\u05DD 12";
  for (int i = 0; i < 20; ++i) expected += " \u05D1\u05E1\u05D4";
  EXPECT_EQ(harness::read_text_file(dir + "a.txt"), expected + " \n");
}

TEST(TextFileProgram, PassagePracticeOpensATextPassage) {
  const std::string dir = harness::short_scratch_dir("practice");
  harness::write_text_file(dir + "ps.txt", harness::psalm_23_text());
  // "Full passages", "Practice typing", the pattern typed over the one
  // offered (one file matches), the question of the marks, the start
  // prompt; two letters typed.
  const harness::RunResult run = harness::run_script(
      dir, "key Enter\ntype 5\nkey Enter\nkey Enter\n" +
               answer("type " + dir + "*.txt\nkey Enter\n") + answer("key Enter\n") +
               answer("key Enter\n") + "wait 500\ntype nz\nwait 500\nshot " + dir +
               "practice.png\nkey Esc\n" + answer("key Enter\n") + "wait 100\nkey Esc\nwait 100\n" +
               kExit);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(harness::compare_with_golden(dir + "practice.png", "passage_text_file"), "");
}

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// "Compose your own" through the real program: every script passes the
// title with a key and picks the sixth item of the main menu; what the keys
// did is read back from the document they saved, byte for byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"

namespace {

using script::answer;
using script::kExit;
using script::kLeaveEditorAndExit;
using script::kLeaveUnsavedAndExit;
using script::kToEditor;

// Saves an unnamed document under path with Ctrl+S.
std::string save_as(const std::string& path) {
  return "key Ctrl+S\n" + answer("type " + path + "\nkey Enter\n");
}

// One line entry of a document file.
std::string entry(const std::string& text, const std::string& vowels, bool hard = true) {
  return text + (hard ? "\r\n" : "\n") + vowels + "\n";
}
const std::string kEmptyLastLine = entry("", "", false);

std::string events_of(const harness::RunResult& run) {
  std::string all;
  for (const std::string& e : run.events) all += e + "\n";
  return all;
}

struct MarkCase {
  const char* what;
  const char* keys;  // script lines typed on a line of their own
  std::string text, vowels;
};

TEST(ComposeEditor, MarkKeysCycleFormAndTakeApartLetters) {
  const MarkCase cases[] = {
      {"Aleph, F1", "type t\nkey F1\n", "\x80", "\x9C"},
      {"Aleph, F1 twice: patah", "type t\nkey F1\nkey F1\n", "\x80", "\x9E"},
      {"Aleph is guttural: hataf patah", "type t\nkey Alt+A\nkey F1\nkey F1\n", "\x80", "\xAE"},
      {"Aleph, F1 four times: none", "type t\nkey F1\nkey F1\nkey F1\nkey F1\n", "\x80", " "},
      {"Bet skips hataf patah", "type c\nkey F1\nkey F1\nkey F1\n", "\x81", " "},
      {"Bet, Alt+E twice: tsere", "type c\nkey Alt+E\nkey F2\n", "\x81", "\xA0"},
      {"Lamed, F4: 180", "type k\nkey F4\n", "\xB4", " "},
      {"180, F4: Lamed with hataf qamats", "type k\nkey F4\nkey Alt+O\n", "\x8C", "\xAC"},
      {"then Lamed alone", "type k\nkey F4\nkey F4\nkey F4\n", "\x8C", " "},
      {"then 180 again", "type k\nkey F4\nkey F4\nkey F4\nkey F4\n", "\xB4", " "},
      {"Kaph Sofit, F6: 183", "type l\nkey F6\n", "\xB7", " "},
      {"183, F1: a separate qamats", "type l\nkey Alt+=\nkey F1\n", "\x8A", "\x9C"},
      {"then patah", "type l\nkey F6\nkey F1\nkey F1\n", "\x8A", "\x9E"},
      {"then none", "type l\nkey F6\nkey F1\nkey F1\nkey F1\n", "\x8A", " "},
      {"then 184", "type l\nkey F6\nkey F1\nkey F1\nkey F1\nkey F1\n", "\xB8", " "},
      {"Shin, F8: 181", "type a\nkey F8\n", "\xB5", " "},
      {"F8 again: 182", "type a\nkey F8\nkey Alt+H\n", "\xB6", " "},
      {"F9: Shin without dot", "type a\nkey F8\nkey F8\nkey F9\n", "\x99", " "},
      {"a dot keeps the vowel", "type a\nkey F2\nkey F8\n", "\xB5", "\xA2"},
      {"F7 on segol", "type c\nkey F2\nkey F7\n", "\x81", "\xA3"},
      {"F7 again takes only the dagesh", "type c\nkey F2\nkey Alt+D\nkey F7\n", "\x81", "\xA2"},
      {"a dagesh stays through the vowels", "type c\nkey F7\nkey F3\nkey Alt+I\n", "\x81", "\x01"},
      {"Alt+U, then Alt+0", "type u\nkey Alt+U\nkey Alt+0\n", "\x85", " "},
      {"F9 on 180 with a dagesh", "type k\nkey F7\nkey F4\nkey F9\n", "\x8C", " "},
      {"a mark key after a digit", "type 7\nkey Left\nkey F1\n", "7", " "},
  };
  std::string keys = kToEditor, expected;
  for (const MarkCase& c : cases) {
    keys += std::string(c.keys) + "key Enter\n";
    expected += entry(c.text, c.vowels);
  }
  const std::string dir = harness::scratch_dir("editor-marks");
  const harness::RunResult run =
      harness::run_script(dir, keys + save_as(dir + "marks.kav") + kLeaveEditorAndExit);
  EXPECT_EQ(run.exit_code, 0) << events_of(run);
  const std::string saved = harness::read_text_file(dir + "marks.kav");
  EXPECT_EQ(saved, expected + kEmptyLastLine);
  // Line by line, to name the case that differs.
  size_t at = 0;
  for (const MarkCase& c : cases) {
    const std::string e = entry(c.text, c.vowels);
    EXPECT_EQ(saved.substr(at, e.size()), e) << c.what;
    at += e.size();
  }
}

// Splits a saved document into its line entries (text, line end, vowel row).
std::vector<std::string> entries_of(const std::string& saved) {
  std::vector<std::string> entries;
  size_t at = 0;
  while (at < saved.size()) {
    const size_t text_end = saved.find('\n', at);
    if (text_end == std::string::npos) break;
    const size_t row_end = saved.find('\n', text_end + 1);
    if (row_end == std::string::npos) break;
    entries.push_back(saved.substr(at, row_end + 1 - at));
    at = row_end + 1;
  }
  return entries;
}

// The letters the cases type, by their keys.
const std::map<char, char> kPlainLetter = {{'c', '\x81'}, {'t', '\x80'}, {'k', '\x8C'},
                                           {'l', '\x8A'}, {'u', '\x85'}, {'a', '\x99'}};

struct TwoWays {
  const char* what;
  const char* altgr;  // script lines: the letter and its marks by AltGr keys
  const char* old;    // the same with the function keys
};

TEST(ComposeEditor, EachAltGrMarkSavesTheBytesOfTheSameMarkMadeWithTheOldKeys) {
  const TwoWays cases[] = {
      {"qamats", "type c\nkey AltGr+E\n", "type c\nkey F1\n"},
      {"patah", "type c\nkey AltGr+P\n", "type c\nkey F1\nkey F1\n"},
      {"hataf patah", "type t\nkey AltGr+]\n", "type t\nkey F1\nkey F1\nkey F1\n"},
      {"segol", "type c\nkey AltGr+X\n", "type c\nkey F2\n"},
      {"tsere", "type c\nkey AltGr+M\n", "type c\nkey F2\nkey F2\n"},
      {"hataf segol", "type t\nkey AltGr+C\n", "type t\nkey F2\nkey F2\nkey F2\n"},
      {"hiriq", "type c\nkey AltGr+J\n", "type c\nkey F3\n"},
      {"holam", "type c\nkey AltGr+U\n", "type c\nkey F4\n"},
      {"holam on Lamed", "type k\nkey AltGr+U\n", "type k\nkey F4\n"},
      {"hataf qamats", "type c\nkey AltGr+R\n", "type c\nkey F4\nkey F4\n"},
      {"qubuts", "type c\nkey AltGr+\\\n", "type c\nkey F5\n"},
      {"sheva", "type c\nkey AltGr+A\n", "type c\nkey F6\n"},
      {"sheva in final Kaph", "type l\nkey AltGr+A\n", "type l\nkey F6\n"},
      {"qamats in final Kaph", "type l\nkey AltGr+E\n", "type l\nkey F1\n"},
      {"dagesh", "type c\nkey AltGr+S\n", "type c\nkey F7\n"},
      {"shuruk", "type u\nkey AltGr+S\n", "type u\nkey F7\n"},
      {"Shin dot", "type a\nkey AltGr+W\n", "type a\nkey F8\n"},
      {"Sin dot", "type a\nkey AltGr+Q\n", "type a\nkey F8\nkey F8\n"},
      {"dagesh, then the vowel", "type c\nkey AltGr+S\nkey AltGr+E\n", "type c\nkey F7\nkey F1\n"},
      {"the vowel, then dagesh", "type c\nkey AltGr+E\nkey AltGr+S\n", "type c\nkey F1\nkey F7\n"},
      {"Shin dot and vowel", "type a\nkey AltGr+W\nkey AltGr+X\n", "type a\nkey F8\nkey F2\n"},
      {"maqaf: the hyphen", "type c\nkey AltGr+-\ntype c\n", "type c-c\n"},
  };
  std::string keys = kToEditor;
  for (const TwoWays& c : cases) {
    keys += std::string(c.altgr) + "key Enter\n" + c.old + "key Enter\n";
  }
  const std::string dir = harness::scratch_dir("editor-altgr-marks");
  const harness::RunResult run =
      harness::run_script(dir, keys + save_as(dir + "marks.kav") + kLeaveEditorAndExit);
  EXPECT_EQ(run.exit_code, 0) << events_of(run);
  const std::vector<std::string> saved = entries_of(harness::read_text_file(dir + "marks.kav"));
  ASSERT_EQ(saved.size(), 2 * std::size(cases) + 1);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(saved[2 * i], saved[2 * i + 1]) << cases[i].what;
    // Neither way left the letter as it was typed.
    const std::string plain = std::string(1, kPlainLetter.at(cases[i].altgr[5])) + "\r\n \n";
    EXPECT_NE(saved[2 * i], plain) << cases[i].what;
  }
}

TEST(ComposeEditor, AMarkKeyAtColumnZeroChangesNothingButMarksTheBufferModified) {
  const std::string dir = harness::scratch_dir("editor-mark-at-start");
  // "Main menu" asks to save only because the buffer is modified; the
  // answer Y then asks for a name.
  const harness::RunResult run =
      harness::run_script(dir, kToEditor + "key F1\nkey F7\nkey Esc\n" +
                                   answer("type 4\nkey Enter\n") + answer("key Enter\n") +
                                   answer("type " + dir + "a.kav\nkey Enter\n") + answer(kExit));
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(harness::read_text_file(dir + "a.kav"), kEmptyLastLine);
}

TEST(ComposeEditor, LeftMovesOnThroughTheTextAndRightBack) {
  // Left goes towards the line's end and on to the next line's start; Right
  // at column 0 goes to the end of the line before.
  const std::string dir = harness::scratch_dir("editor-arrows");
  const std::string keys = kToEditor +
                           "type ab\nkey Enter\ntype cd\nkey Up\nkey Home\nkey Left\ntype x\n"
                           "key Left\nkey Left\ntype y\nkey Right\nkey Right\ntype z\n";
  const harness::RunResult run =
      harness::run_script(dir, keys + save_as(dir + "a.kav") + kLeaveEditorAndExit);
  EXPECT_EQ(run.exit_code, 0);
  // Shin (a), Samech (x), Nun (b), Zayin (z); Teth (y), Bet (c), Gimel (d).
  EXPECT_EQ(harness::read_text_file(dir + "a.kav"),
            entry("\x99\x91\x90\x86", "    ") + entry("\x88\x81\x82", "   ", false));
}

TEST(ComposeEditor, EscAtTheLeavingQuestionShowsTheMenuAgain) {
  const std::string dir = harness::scratch_dir("editor-leave");
  const harness::RunResult run =
      harness::run_script(dir, kToEditor + "type agur\nkey Esc\n" + answer("type 4\nkey Enter\n") +
                                   answer("shot " + dir + "question.png\nkey Esc\n") +
                                   answer("shot " + dir + "menu.png\ntype 4\nkey Enter\n") +
                                   answer("type n\nkey Enter\n") + answer(kExit));
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(harness::compare_with_golden(dir + "question.png", "editor_leave_question"), "");
  EXPECT_EQ(harness::compare_with_golden(dir + "menu.png", "editor_menu"), "");
}

// A pointed paragraph, long enough to wrap: Psalm 133:1 twice, by its keys
// and mark keys.
std::string psalm_133_1() {
  return "type v\nkey F3\ntype b\nkey F2\nkey F2\nkey F7\ntype v\n"             // hinneh
         "type  n\nkey F1\nkey F1\ntype v-y\nkey F7\ntype u\nkey F4\ntype c\n"  // mah-tov
         "type  u\nkey F7\ntype n\nkey F1\nkey F1\ntype v-b\nkey F1\nkey F7\n"  // umah-na
         "type g\nkey F3\ntype ho\n"                                            // -im
         "type  a\nkey F8\nkey F2\ntype c\nkey F2\ntype ,\n"                    // shevet
         "type  t\nkey F1\nkey F1\ntype j\nkey F3\ntype ho\n"                   // achim
         "type  d\nkey F1\nkey F1\nkey F7\ntype o-h\nkey F1\ntype j\nkey F1\nkey F1\ntype s\n";
}

TEST(ComposeEditor, APointedParagraphTypedSavedAndReopenedIsTheSameByteForByte) {
  const std::string dir = harness::short_scratch_dir("trip");
  // The caret ends at the document's start, where a document opens.
  const std::string typed = psalm_133_1() + "key Space\n" + psalm_133_1() +
                            "type :\nkey Enter\nkey Ctrl+Home\nkey Home\n";
  ASSERT_EQ(harness::run_script(dir, kToEditor + typed + "shot " + dir + "block.png\n" +
                                         save_as(dir + "PSALM.KAV") + kLeaveEditorAndExit)
                .exit_code,
            0);
  const std::string first = harness::read_text_file(dir + "PSALM.KAV");
  ASSERT_NE(first.find("\x0A"), std::string::npos);
  EXPECT_NE(first.find("\n"), first.find("\r\n") + 1) << "the paragraph wrapped: a soft end first";
  EXPECT_EQ(harness::compare_with_golden(dir + "block.png", "editor_pointed_block"), "");

  // File, Open: the pattern typed over the offered one. Ctrl+S writes it
  // again and keeps the first file as PSALM.BAK.
  const std::string open = "key Esc\n" + answer("type 1\nkey Enter\n") +
                           answer("type 1\nkey Enter\n") +
                           answer("type " + dir + "PSALM.KAV\nkey Enter\n") + "wait 100\n";
  const harness::RunResult second =
      harness::run_script(dir, kToEditor + open + "key Home\nshot " + dir +
                                   "reopened.png\nkey Ctrl+S\n" + kLeaveEditorAndExit);
  EXPECT_EQ(second.exit_code, 0);
  EXPECT_EQ(harness::read_text_file(dir + "PSALM.BAK"), first);
  EXPECT_EQ(harness::read_text_file(dir + "PSALM.KAV"), first);
  EXPECT_TRUE(harness::read_text_file(dir + "reopened.png") ==
              harness::read_text_file(dir + "block.png"))
      << "the reopened document looks as it did when it was typed";

  // The same keys in the script font.
  const std::string script_dir = harness::scratch_dir("editor-round-trip-script");
  harness::write_text_file(script_dir + "KAVIRON.INI", "IsScript=YES\n");
  ASSERT_EQ(
      harness::run_script(script_dir, kToEditor + typed + "shot " + script_dir + "script.png\n" +
                                          save_as(script_dir + "P.KAV") + kLeaveEditorAndExit)
          .exit_code,
      0);
  EXPECT_EQ(harness::compare_with_golden(script_dir + "script.png", "editor_pointed_script"), "");
}

// --- Closing the window ---

TEST(ComposeEditorClose, WithoutChangesTheProgramEndsAtOnce) {
  const std::string dir = harness::scratch_dir("editor-close-unchanged");
  const harness::RunResult run =
      harness::run_script(dir, kToEditor +
                                   "type a\nkey Backspace\n"
                                   "key Ctrl+S\n" +
                                   answer("type " + dir + "a.kav\nkey Enter\n") + "close\n");
  EXPECT_EQ(run.exit_code, 0) << events_of(run);
  EXPECT_EQ(harness::read_text_file(dir + "a.kav"), kEmptyLastLine);
}

TEST(ComposeEditorClose, WithChangesAsksToSaveAndSavesAsAnswered) {
  const std::string dir = harness::scratch_dir("editor-close-save");
  // The question is answered with Enter (its offered Y), then the name.
  const harness::RunResult run = harness::run_script(
      dir, kToEditor + "type agur\nclose\n" + answer("shot " + dir + "question.png\nkey Enter\n") +
               answer("type " + dir + "a.kav\nkey Enter\n"));
  EXPECT_EQ(run.exit_code, 0) << events_of(run);
  EXPECT_EQ(harness::read_text_file(dir + "a.kav"), entry("\x99\x92\x85\x98", "    ", false));
  EXPECT_EQ(harness::compare_with_golden(dir + "question.png", "editor_leave_question"), "");

  // "n" leaves the changes unsaved.
  const std::string no_dir = harness::scratch_dir("editor-close-no");
  const harness::RunResult no =
      harness::run_script(no_dir, kToEditor + "type agur\nclose\n" + answer("type n\nkey Enter\n") +
                                      answer("type " + no_dir + "a.kav\nkey Enter\n"));
  EXPECT_EQ(no.exit_code, 0);
  EXPECT_FALSE(std::filesystem::exists(no_dir + "a.kav"));
}

TEST(ComposeEditorClose, EscGoesOnEditingAndASecondCloseEndsWithoutAsking) {
  const std::string dir = harness::scratch_dir("editor-close-twice");
  const harness::RunResult run = harness::run_script(
      dir, kToEditor + "type agur\nclose\n" + answer("key Esc\n") + "type v\n" +
               save_as(dir + "a.kav") + "type b\nclose\n" + answer("key Enter\n") +
               answer("type " + dir + "b.kav\nkey Enter\n"));
  EXPECT_EQ(run.exit_code, 0) << events_of(run);
  // The Heh typed after Esc is in; the Nun typed after saving is not.
  EXPECT_EQ(harness::read_text_file(dir + "a.kav"), entry("\x99\x92\x85\x98\x84", "     ", false));
  EXPECT_FALSE(std::filesystem::exists(dir + "b.kav")) << "the second close asked again";
}

TEST(ComposeEditorClose, AnEditTheCloseInterruptsIsGivenUpWhole) {
  // Enter inside the first line of a full document needs a line that cannot
  // be had: the message about it is up when the window is closed, with the
  // line's tail already cut off. What is saved holds the whole line.
  const std::string dir = harness::short_scratch_dir("full");
  std::string document;
  for (int i = 0; i < 1000; ++i) document += entry("\x81\x82 \x83\x84", "     ", false);
  harness::write_text_file(dir + "F.KAV", document);
  const std::string open = "key Esc\n" + answer("type 1\nkey Enter\n") +
                           answer("type 1\nkey Enter\n") +
                           answer("type " + dir + "F.KAV\nkey Enter\n") + "wait 100\n";
  const harness::RunResult run = harness::run_script(
      dir, kToEditor + open + "type t\nkey Enter\n" + answer("shot " + dir + "full.png\nclose\n") +
               answer("key Enter\n"));
  EXPECT_EQ(run.exit_code, 0) << events_of(run);
  EXPECT_EQ(harness::read_text_file(dir + "F.BAK"), document);
  const std::string saved = harness::read_text_file(dir + "F.KAV");
  EXPECT_EQ(saved.substr(0, 14), entry("\x80\x81\x82 \x83\x84", "      ", false));
  EXPECT_TRUE(saved.substr(14) == document.substr(12)) << "the other 999 lines as they were";
}

TEST(ComposeEditorProgram, TheEmptyEditorNamesTheMarkKeys) {
  // The hint over the empty document names the keys of the marks; after a
  // letter the menu's hint comes back alone.
  const std::string dir = harness::scratch_dir("editor-hint");
  const auto run = harness::run_script(
      dir, kToEditor + "shot " + dir + "empty.png\ntype a\nkey Esc\n" + answer("key Esc\n") +
               "wait 100\nshot " + dir + "typed.png\n" + kLeaveUnsavedAndExit);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(harness::compare_with_golden(dir + "empty.png", "editor_empty_hint"), "");
  // The grey box is two lines high over the empty document, one after a letter.
  const auto grey_rows = [](const std::string& png) {
    harness::IndexedImage image;
    if (!harness::read_indexed_png(png, image)) return -1;
    int rows = 0;
    for (int y = 0; y < image.height; ++y)
      rows += image.pixels[static_cast<size_t>(y) * image.width + 320] == 8;
    return rows;
  };
  EXPECT_GT(grey_rows(dir + "empty.png"), grey_rows(dir + "typed.png") + 10);
  EXPECT_GT(grey_rows(dir + "typed.png"), 10);
}

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// Passage practice over passages of the tests' own: what a run counts for
// right, wrong and moved-over keys, the precomposed letters, the last line,
// paging at the last text row, the colours of right and wrong characters,
// the hint and the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/keyboard_map.h"
#include "document/document_file.h"
#include "editor/document_file.h"
#include "lessons/document_messages.h"
#include "lessons/passages/passage_practice.h"
#include "lessons/passages/typing_clock.h"
#include "tests/editor/help_test_support.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using help_test::shot_of;

struct PassageLine {
  std::string keys;  // through the keyboard map; bytes from 128 on stand for themselves
  bool hard = true;
  std::string vowels = {};  // one byte a key; empty: no marks
};

// The passage as a document file: per line its display codes, its line end
// and its vowel row.
std::string passage_file(const std::vector<PassageLine>& lines) {
  std::string file;
  for (const PassageLine& line : lines) {
    for (char key : line.keys)
      file += static_cast<char>(keymap::display_code_of(static_cast<uint8_t>(key)));
    file += line.hard ? "\r\n" : "\n";
    file += (line.vowels.empty() ? std::string(line.keys.size(), ' ') : line.vowels) + "\n";
  }
  return file;
}

// "That is the rule" and "the peace to her".
const std::vector<PassageLine> kTwoLines = {{"vkfv tk"}, {"aku, kv"}};

std::vector<PassageLine> lines_of(int count) {
  return std::vector<PassageLine>(static_cast<size_t>(count), PassageLine{"kv"});
}

// Runs practice over the passage with a script that starts with the Enter
// of the start prompt.
lessons::PracticeTally practise(lessons_test::LessonScreen& screen,
                                const std::vector<PassageLine>& lines,
                                lessons::PracticeChoices* choices = nullptr) {
  harness::write_text_file(screen.dir() + "P.KAV", passage_file(lines));
  lessons::prepare_text_area();
  doc::Document passage;
  EXPECT_TRUE(doc::read_document(passage, screen.dir() + "P.KAV", lessons::document_messages()));
  return lessons::run_passage_practice(passage, choices);
}

struct RunCase {
  const char* what;
  std::vector<PassageLine> passage;
  std::string keys;  // after the start prompt; a result message is closed with Enter
  int keystrokes, errors;
  bool finished;
  int words;
};

TEST(PassagePractice, WhatARunCounts) {
  // The key that follows a wrong one within its tone is swallowed, so the
  // scripts wait after each.
  const std::string wrong_x = "type x\nwait 200\n";
  const RunCase cases[] = {
      {"right throughout, Enter at a line end and Space at the last", kTwoLines,
       "type vkfv tk\nkey Enter\ntype aku, kv\nkey Space\nkey Enter\n", 16, 0, true, 3},
      {"Space at a line end and Enter at the last", kTwoLines,
       "type vkfv tk\nkey Space\ntype aku, kv\nkey Enter\nkey Enter\n", 16, 0, true, 3},
      {"a wrong letter stays and the expected one follows", kTwoLines,
       "type vkfv\n" + wrong_x + "key Space\ntype tk\nkey Esc\nkey Enter\n", 8, 1, false, 1},
      {"Backspace takes the wrong letter away", kTwoLines,
       "type vkfv\n" + wrong_x + "key Backspace\nkey Space\nkey Esc\nkey Enter\n", 6, 1, false, 1},
      {"Backspace over right letters moves back; they are typed again", kTwoLines,
       "type vk\nkey Backspace\nkey Backspace\ntype vkfv\nkey Esc\nkey Enter\n", 6, 0, false, 0},
      {"a wrong digit blocks every key until Del", kTwoLines,
       "type vk\ntype 1\nwait 200\ntype f\nwait 200\nkey Del\ntype fv\nkey Esc\nkey Enter\n", 6, 2,
       false, 0},
      {"without Del the right letter is wrong too", kTwoLines,
       "type vk\ntype 1\nwait 200\ntype f\nwait 200\ntype f\nwait 200\nkey Esc\nkey Enter\n", 5, 3,
       false, 0},
      {"an Enter that does not match only counts", kTwoLines,
       "key Enter\ntype vkfv\nkey Esc\nkey Enter\n", 5, 0, false, 0},
      {"three keys, two wrong", kTwoLines, wrong_x + wrong_x + "type v\nkey Esc\nkey Enter\n", 3, 2,
       false, 0},
      {"Esc at once: nothing counted and no result message", kTwoLines, "key Esc\n", 0, 0, false,
       0},
      {"precomposed letters typed with their base letters' keys",
       {{"\xB5\xB6\xB7\xB8\xB4"}},
       "type aallk\nkey Enter\nkey Enter\n",
       6,
       0,
       true,
       0},
      {"a Shin key at a Kaph Sofit with sheva is wrong",
       {{"\xB7"}},
       "type a\nwait 200\ntype l\nkey Space\nkey Enter\n",
       3,
       1,
       true,
       1},
      {"at the last text row the next page starts at the next line", lines_of(10),
       [] {
         std::string keys;
         for (int i = 0; i < 7; ++i) keys += "type kv\nkey Enter\n";
         return keys + "type kv\ntype kv\nkey Enter\ntype kv\nkey Enter\nkey Enter\n";
       }(),
       29, 0, true, 0},
      {"near the end the next line stands on the second row", lines_of(9),
       [] {
         std::string keys;
         for (int i = 0; i < 7; ++i) keys += "type kv\nkey Enter\n";
         return keys + "type kv\ntype kv\nkey Enter\nkey Enter\n";
       }(),
       26, 0, true, 0},
  };
  for (const RunCase& c : cases) {
    lessons_test::LessonScreen screen("practice-run", false, "key Enter\n" + c.keys);
    lessons::PracticeTally tally;
    try {
      tally = practise(screen, c.passage);
    } catch (const platform::QuitRequest&) {
      ADD_FAILURE() << c.what << ": the script ran out before the run ended";
      continue;
    }
    EXPECT_EQ(tally.keystrokes, c.keystrokes) << c.what;
    EXPECT_EQ(tally.errors, c.errors) << c.what;
    EXPECT_EQ(tally.finished, c.finished) << c.what;
    EXPECT_EQ(tally.words, c.words) << c.what;
    EXPECT_EQ(static_cast<int>(screen.events_with("tone 150").size()), c.errors) << c.what;
  }
}

struct MarksCase {
  const char* what;
  std::vector<PassageLine> passage;
  std::string keys;  // from the question of the marks, which offers them
  int keystrokes, errors;
  bool marks_after;  // the choice the run leaves
};

TEST(PassagePractice, WhatARunWithTheMarksCounts) {
  const std::string take = "key Enter\nkey Enter\n";  // the marks offered, the start prompt
  const MarksCase cases[] = {
      {"Back Space while the marks are asked asks the letter again",
       {{"vc", true, " \xA5"}},
       take + "type vc\nkey AltGr+S\nkey Backspace\ntype c\nkey AltGr+A\nkey AltGr+S\nkey Space\n",
       7,
       0,
       true},
      {"precomposed letters take their marks after their letters",
       {{"\xB4\xB7"}},
       take + "type k\nkey AltGr+U\ntype l\nkey AltGr+A\nkey Space\n",
       5,
       0,
       true},
      {"a wrong mark sounds and the mark is asked again",
       {{"c", true, "\x9C"}},
       take + "type c\nkey AltGr+P\nwait 200\nkey AltGr+E\nkey Space\n",
       4,
       1,
       true},
      {"the next letter passes over the marks left",
       {{"cc", true, "\x9C\x9C"}},
       take + "type c\ntype c\nwait 200\nkey AltGr+E\nkey Space\n",
       5,
       1,
       true},
      {"a mark before its letter is wrong, the letter still asked",
       {{"c", true, "\x9C"}},
       take + "key AltGr+E\nwait 200\ntype c\nkey AltGr+E\nkey Space\n",
       4,
       1,
       true},
      {"N: the letters only, as without the marks",
       {{"c", true, "\x9C"}},
       "type n\nkey Enter\nkey Enter\ntype c\nkey Space\n",
       2,
       0,
       false},
      {"a passage without marks asks nothing",
       {{"c"}},
       "key Enter\ntype c\nkey Space\n",
       2,
       0,
       true},
  };
  for (const MarksCase& c : cases) {
    lessons_test::LessonScreen screen("practice-marks", false, c.keys + "key Enter\n");
    lessons::PracticeChoices choices{.type_marks = true};
    lessons::PracticeTally tally;
    try {
      tally = practise(screen, c.passage, &choices);
    } catch (const platform::QuitRequest&) {
      ADD_FAILURE() << c.what << ": the script ran out before the run ended";
      continue;
    }
    EXPECT_EQ(tally.keystrokes, c.keystrokes) << c.what;
    EXPECT_EQ(tally.errors, c.errors) << c.what;
    EXPECT_TRUE(tally.finished) << c.what;
    EXPECT_EQ(choices.type_marks, c.marks_after) << c.what;
    EXPECT_EQ(static_cast<int>(screen.events_with("tone 150").size()), c.errors) << c.what;
  }
}

TEST(PassagePractice, TheResultMessage) {
  EXPECT_EQ(lessons::practice_result_message(10, 1, 40.6),
            "1 error (90% accuracy), 41 words a minute. OK? ");
  EXPECT_EQ(lessons::practice_result_message(3, 2, 1.2),
            "2 errors (33% accuracy), 1 word a minute. OK? ");
  EXPECT_EQ(lessons::practice_result_message(4, 0, 0),
            "0 errors (100% accuracy), 0 words a minute. OK? ");
}

TEST(PassagePractice, RightIsYellowWrongIsRedAndAWrongSpaceARedBar) {
  lessons_test::LessonScreen screen(
      "practice-colours", false,
      "key Enter\ntype vkfv\ntype x\nwait 200\nshot $DIR/red.png\nkey Backspace\nwait 50\n"
      "shot $DIR/removed.png\nkey Space\ntype t\nkey Space\nwait 200\nshot $DIR/bar.png\n"
      "key Esc\nkey Enter\n");
  practise(screen, kTwoLines);
  const auto row1 = [](const help_test::Shot& shot, int color) {
    return shot.count(color, 0, 0, 639, 31);
  };
  const help_test::Shot red = shot_of(screen.dir() + "red.png");
  EXPECT_GT(row1(red, 12), 0);
  EXPECT_GT(row1(red, 14), 0) << "the four right letters";
  EXPECT_GT(row1(red, 7), 0) << "the rest of the line";
  EXPECT_EQ(row1(shot_of(screen.dir() + "removed.png"), 12), 0);
  // The space glyph paints a band in its background colour, here red too.
  EXPECT_GT(row1(shot_of(screen.dir() + "bar.png"), 12), 0);
}

TEST(PassagePractice, FiveQuietSecondsBlinkTheExpectedKeyWhileTheClockRuns) {
  // Heh, the first letter, is typed with the V key.
  lessons_test::LessonScreen screen("practice-hint", false,
                                    "key Enter\nwait 5500\nshot $DIR/hint1.png\nwait 300\n"
                                    "shot $DIR/hint2.png\ntype v\nkey Esc\nkey Enter\n");
  const lessons::PracticeTally tally = practise(screen, kTwoLines);
  EXPECT_EQ(tally.keystrokes, 1);
  EXPECT_EQ(tally.errors, 0) << "the key that ends the hint is judged as usual";
  // The V key's box: row 2, fourth key, on the picture at the bottom.
  const int x = 48 + 3 * 44, y = 279 + 96;
  const int ringed = shot_of(screen.dir() + "hint1.png").count(12, x, y, x + 32, y + 36) +
                     shot_of(screen.dir() + "hint2.png").count(12, x, y, x + 32, y + 36);
  EXPECT_GT(ringed, 0);
  EXPECT_EQ(tally.time.seconds, 5) << "a tick about every second from the start prompt";
  // The run ended on a cleared screen, where a clock still ticking would
  // draw its box.
  toolkit::pause_for_key(3000);
  const platform::Frame& frame = platform::frame();
  EXPECT_EQ(std::count(frame.pixels, frame.pixels + frame.width * frame.height, 0),
            frame.width * frame.height)
      << "the clock stops with the run";
}

TEST(PassagePractice, TheClockShowsTheRealTimeElapsedSinceTheStartPrompt) {
  // The callback that reads the clock comes every 18 timer ticks (0.989 s):
  // counted as seconds, 60 of them came by 59.5 s and an hour read 60:39.
  const struct {
    int wait_ms;
    lessons::ElapsedTime shown;
  } cases[] = {
      {59500, {0, 0, 59}},
      {61200, {0, 1, 0}},
      {3600 * 1000 + 900, {1, 0, 0}},
  };
  for (const auto& c : cases) {
    lessons_test::LessonScreen screen(
        "practice-clock", false,
        "key Enter\nwait " + std::to_string(c.wait_ms) + "\nkey Esc\nkey Enter\n");
    const lessons::ElapsedTime shown = practise(screen, kTwoLines).time;
    EXPECT_EQ(shown.hours, c.shown.hours) << c.wait_ms;
    EXPECT_EQ(shown.minutes, c.shown.minutes) << c.wait_ms;
    EXPECT_EQ(shown.seconds, c.shown.seconds) << c.wait_ms;
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// Word wrap when a typed character makes its line too wide, in soft- and
// hard-ended lines, and what happens when the new line it needs is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editor/buffer_fixture.h"

namespace {

using editor_test::BufferScreen;
using editor_test::flashes_during;
using editor_test::GivenLine;

// 13 words "abc " are 598 pixels; with "ab" the line is 621 wide, and one
// more Bet (12) passes the 626 of a line.
std::string words() {
  std::string text;
  for (int i = 0; i < 13; ++i) text += "abc ";
  return text;
}
// These constants build on one another and are initialised from top to bottom, so kWords has to
// stay first.
const std::string kWords = words();
// What a line keeps once its last word has left: the space before that word goes too, leaving 51
// of the 52 characters.
const std::string kWordsTrimmed = kWords.substr(0, kWords.size() - 1);
const std::string kFull = kWords + "ab";
const int kEnd = static_cast<int>(kFull.size());
// One word of 41 Shins and a Nun: 623 pixels.
const std::string kOneWord = std::string(41, 'a') + "b";

TEST(WordWrap, TypingPastTheWidth) {
  struct Case {
    const char* what;
    std::vector<GivenLine> lines;
    int col;
    char key;
    std::string buffer;
    const char* cursor;
    int flashes = 0;
  };
  const Case cases[] = {
      {"soft line: the last word and a space go to the front of the next line",
       {{kFull}, {"bbb"}},
       kEnd,
       'c',
       kWordsTrimmed + "|s / abc bbb|s",
       "2:3"},
      {"soft line, next line too full: the word goes onto a new line of its own",
       {{kFull}, {kFull}},
       kEnd,
       'c',
       kWordsTrimmed + "|s / abc |s / " + kFull + "|s",
       "2:3"},
      {"soft last line: a new line takes the word",
       {{kFull}},
       kEnd,
       'c',
       kWordsTrimmed + "|s / abc |s",
       "2:3"},
      {"hard line: the word and the paragraph end go onto a new line, no space added",
       {{kFull, true}, {"bbb"}},
       kEnd,
       'c',
       kWordsTrimmed + "|s / abc|h / bbb|s",
       "2:3"},
      {"cursor inside the last word: it follows the word",
       {{kFull}},
       kEnd - 1,
       'c',
       kWordsTrimmed + "|s / acb |s",
       "2:2"},
      {"cursor before the last word: it stays",
       {{kFull}},
       1,
       'c',
       "ac" + kWordsTrimmed.substr(1) + "|s / ab |s",
       "1:2"},
      {"a space at the end of a full line opens a new line and is not stored",
       {{kFull}},
       kEnd,
       ' ',
       kFull + "|s / |s",
       "2:0"},
      {"a line ending in a space gives up that space",
       {{kWords.substr(0, 48) + "abcab "}},
       0,
       'c',
       std::string("c").append(kWords, 0, 48) + "abcab|s",
       "1:1"},
      {"one word filling the line: a letter inside it is refused",
       {{kOneWord}},
       20,
       'a',
       kOneWord + "|s",
       "1:20",
       1},
      {"one word filling the line: a space inside it splits it",
       {{kOneWord}},
       20,
       ' ',
       std::string(20, 'a') + " |s / " + kOneWord.substr(20) + " |s",
       "1:21"},
      {"one word filling the line: a letter at its end starts a new line",
       {{kOneWord}},
       42,
       'c',
       kOneWord + "|s / c|s",
       "2:1"},
  };
  for (const Case& c : cases) {
    BufferScreen screen;
    screen.fill(c.lines);
    screen.go_to(1, c.col);
    const uint8_t code = editor_test::codes_of(std::string(1, c.key))[0];
    EXPECT_EQ(flashes_during([&] { screen.insert_char(code, doc::kNoMark); }), c.flashes) << c.what;
    EXPECT_EQ(screen.describe(), c.buffer) << c.what;
    EXPECT_EQ(screen.describe_cursor(), c.cursor) << c.what;
    screen.expect_invariants();
    screen.expect_in_step(c.what);
  }
}

TEST(WordWrap, OnTheBottomRowTheViewFollowsTheWord) {
  for (const bool hard : {false, true}) {
    BufferScreen screen;
    std::vector<GivenLine> lines(7, GivenLine{"ab"});
    lines.push_back({kFull, hard});
    lines.push_back({"bbb"});
    screen.fill(lines);
    screen.go_to(8, kEnd);
    screen.insert_char(editor_test::codes_of("c")[0], doc::kNoMark);
    EXPECT_EQ(editor_test::describe_line(screen.line(8)), kWordsTrimmed + "|s");
    EXPECT_EQ(editor_test::describe_line(screen.line(9)), hard ? "abc|h" : "abc bbb|s");
    EXPECT_EQ(screen.describe_cursor(), "9:3");
    EXPECT_EQ(screen.view().cursor_row(), 8);
    screen.expect_invariants();
    screen.expect_in_step(hard ? "hard line at the bottom" : "soft line at the bottom");
  }
}

TEST(WordWrap, PracticeNeverWraps) {
  BufferScreen screen;
  screen.fill({{kFull}});
  screen.view().set_practice(true);
  screen.go_to(1, kEnd);
  screen.insert_char(editor_test::codes_of("c")[0], 2);
  EXPECT_EQ(screen.describe(), kFull + "|s");
}

// With 1000 lines a wrap or an Enter that needs a new line is given up after
// the message: the text stays as it was.
TEST(WordWrap, TheThousandAndFirstLineIsRefused) {
  BufferScreen screen(false,
                      "wait 50\nshot $DIR/max.png\nkey Enter\n"
                      "wait 50\nkey Enter\nwait 50\nkey Enter\n");
  std::vector<GivenLine> lines(1000, GivenLine{"ab"});
  lines[499] = {kFull};
  lines[500] = {kFull};
  screen.fill(lines);
  screen.go_to(1000, 2, 8);
  screen.split_line();
  EXPECT_EQ(screen.line_count(), 1000);
  EXPECT_EQ(screen.describe_cursor(), "1000:2");
  EXPECT_EQ(harness::compare_with_golden(screen.dir() + "max.png", "editor_max_lines"), "");
  screen.expect_in_step("after the message");

  screen.go_to(500, kEnd, 3);
  screen.insert_char(editor_test::codes_of("c")[0], doc::kNoMark);
  EXPECT_EQ(editor_test::describe_line(screen.line(500)), kFull + "|s");
  EXPECT_EQ(editor_test::describe_line(screen.line(501)), kFull + "|s");
  EXPECT_EQ(screen.describe_cursor(), "500:" + std::to_string(kEnd));
  screen.expect_in_step("wrap given up");

  screen.go_to(500, 3);
  screen.split_line();
  EXPECT_EQ(editor_test::describe_line(screen.line(500)), kFull + "|s");
  screen.expect_invariants();
  screen.expect_in_step("split given up");
}

TEST(WordWrap, NoMemoryForANewLine) {
  BufferScreen screen(false, "wait 50\nkey Enter\n");
  screen.fill({{kFull, true}, {"bbb"}});
  screen.go_to(1, kEnd);
  platform::set_memory_budget(0);
  screen.insert_char(editor_test::codes_of("c")[0], doc::kNoMark);
  EXPECT_EQ(screen.describe(), kFull + "|h / bbb|s");
  EXPECT_EQ(screen.describe_cursor(), "1:" + std::to_string(kEnd));
  screen.expect_invariants();
  screen.expect_in_step("no memory");
}

}  // namespace

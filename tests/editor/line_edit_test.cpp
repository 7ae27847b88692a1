// SPDX-License-Identifier: GPL-2.0-or-later
// Editing the buffer: typing, Enter, Del, cutting and pasting, whole lines.
// Each case checks the text, the cursor and that the screen, updated piece
// by piece, looks as a full redraw draws it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editor/buffer_fixture.h"

namespace {

using editor_test::BufferScreen;
using editor_test::describe_line;
using editor_test::flashes_during;
using editor_test::GivenLine;

TEST(LineEdit, DigitsTypedOneByOneReadLeftToRight) {
  BufferScreen screen;
  screen.type("ab ");
  const int caret_x = screen.view().cursor_x();
  screen.type("123");
  EXPECT_EQ(screen.describe(), "ab 321|s");
  EXPECT_EQ(screen.view().cursor_x(), caret_x) << "the caret stays right of the number";
  // The cursor stays before the number until it is moved past it.
  screen.view().end();
  screen.type(" c");
  EXPECT_EQ(screen.describe(), "ab 321 c|s");
  screen.expect_in_step("digits");
}

TEST(LineEdit, EnterInEveryPlace) {
  struct Case {
    const char* what;
    std::vector<GivenLine> lines;
    int line, col;
    const char* buffer;
    const char* cursor;
  };
  const Case cases[] = {
      {"a new document: the line ends a paragraph and a line follows",
       {{""}},
       1,
       0,
       "|h / |s",
       "2:0"},
      {"start of a continuation line: the paragraph before it ends",
       {{"abc"}, {"bc"}},
       2,
       0,
       "abc|h / bc|s",
       "2:0"},
      {"start of a line after a paragraph end: an empty paragraph between",
       {{"abc", true}, {"bc"}},
       2,
       0,
       "abc|h / |h / bc|s",
       "3:0"},
      {"start of the first line: its text moves down, keeping its line end",
       {{"abc", true}, {"b"}},
       1,
       0,
       "|h / abc|h / b|s",
       "2:0"},
      {"end of a soft line inside a paragraph: no new line",
       {{"abc"}, {"bc"}},
       1,
       3,
       "abc|h / bc|s",
       "2:0"},
      {"end of the soft last line", {{"abc"}}, 1, 3, "abc|h / |s", "2:0"},
      {"end of a hard line: an empty paragraph after it",
       {{"abc", true}, {"b"}},
       1,
       3,
       "abc|h / |h / b|s",
       "2:0"},
      {"inside the last line: the tail is a new soft last line",
       {{"abcab"}},
       1,
       2,
       "ab|h / cab|s",
       "2:0"},
      {"inside a paragraph's last line: both parts end paragraphs",
       {{"abcab", true}, {"b"}},
       1,
       2,
       "ab|h / cab|h / b|s",
       "2:0"},
      {"inside a line followed by an empty one: the tail fills it",
       {{"abcab"}, {"", true}},
       1,
       2,
       "ab|h / cab|h",
       "2:0"},
  };
  for (const Case& c : cases) {
    BufferScreen screen;
    screen.fill(c.lines);
    screen.go_to(c.line, c.col);
    screen.split_line();
    EXPECT_EQ(screen.describe(), c.buffer) << c.what;
    EXPECT_EQ(screen.describe_cursor(), c.cursor) << c.what;
    screen.expect_invariants();
    screen.expect_in_step(c.what);
  }
}

TEST(LineEdit, EnterOnTheLastLineAtTheBottomRowAddsTheLineAfterIt) {
  BufferScreen screen;
  std::vector<GivenLine> lines;
  for (int i = 1; i <= 8; ++i) lines.push_back({"ab" + std::to_string(i)});
  screen.fill(lines);
  screen.go_to(8, 3);
  screen.split_line();
  EXPECT_EQ(describe_line(screen.line(7)), "ab7|s");
  EXPECT_EQ(describe_line(screen.line(8)), "ab8|h");
  EXPECT_EQ(describe_line(screen.line(9)), "|s");
  EXPECT_EQ(screen.describe_cursor(), "9:0");
  EXPECT_EQ(screen.view().top_line(), 2);
  EXPECT_EQ(screen.view().cursor_row(), 8);
  screen.expect_invariants();
  screen.expect_in_step("enter at the bottom row");
}

TEST(LineEdit, DelJoinsTheNextLineOrTheWordsOfItThatFit) {
  BufferScreen screen;
  screen.fill({{"abc"}, {"bca", true}, {"c"}});
  screen.go_to(1, 3);
  screen.delete_char();
  EXPECT_EQ(screen.describe(), "abcbca|h / c|s") << "no space between, the next line's end";
  EXPECT_EQ(screen.describe_cursor(), "1:3");
  EXPECT_EQ(describe_line(screen.cut_line()), "|h") << "the emptied line, with its line end";
  screen.expect_in_step("whole join");

  // 552 + 23 pixels leave room for "ab" (23) but not for "ab ab" (57).
  const std::string start = std::string(12 * 4, ' ');
  std::string first;
  for (int i = 0; i < 12; ++i) first += "abc ";
  screen.fill({{first + "ab"}, {"ab ab abcabc"}});
  screen.go_to(1, static_cast<int>(first.size()) + 2);
  screen.delete_char();
  EXPECT_EQ(screen.describe(), first + "abab|s / ab abcabc|s");
  EXPECT_EQ(screen.describe_cursor(), "1:50");
  screen.expect_invariants();
  screen.expect_in_step("partial join");

  screen.fill({{first + "ab"}, {"abcabc ab"}});
  screen.go_to(1, 50);
  screen.delete_char();
  EXPECT_EQ(screen.describe(), first + "ab|s / abcabc ab|s") << "no leading word fits";
}

TEST(LineEdit, DelAtTheEndOfTheBottomRowJoinsTheLineBelowTheView) {
  BufferScreen screen;
  std::vector<GivenLine> lines;
  for (int i = 1; i <= 10; ++i) lines.push_back({"ab" + std::to_string(i)});
  screen.fill(lines);
  screen.go_to(8, 3);
  screen.delete_char();
  EXPECT_EQ(describe_line(screen.line(8)), "ab8ab9|s");
  EXPECT_EQ(describe_line(screen.line(9)), "ab10|s");
  EXPECT_EQ(screen.describe_cursor(), "8:3");
  screen.expect_invariants();
  screen.expect_in_step("join below the view");
}

TEST(LineEdit, DelInsideALineAndOnTheLastLine) {
  BufferScreen screen;
  screen.fill({{"abcab"}});
  screen.go_to(1, 1);
  screen.delete_char();
  EXPECT_EQ(screen.describe(), "acab|s");
  screen.go_to(1, 3);
  screen.delete_char();
  EXPECT_EQ(screen.describe(), "aca|s") << "the leftmost character";
  screen.delete_char();
  EXPECT_EQ(screen.describe(), "aca|s") << "nothing to join on the last line";
  screen.expect_in_step("del");
}

TEST(LineEdit, InsPutsAPieceInsideTheLineAndAWholeLineAboveIt) {
  BufferScreen screen;
  screen.fill({{"abc", true}});
  screen.delete_line();
  EXPECT_EQ(screen.describe(), "|h") << "the one line stays, empty";
  EXPECT_EQ(describe_line(screen.cut_line()), "abc|-") << "a piece without line end";
  screen.fill({{"bb"}});
  screen.go_to(1, 1);
  screen.paste_line();
  EXPECT_EQ(screen.describe(), "babcb|s");
  EXPECT_EQ(screen.describe_cursor(), "1:1") << "the cursor stands before the pasted text";
  screen.expect_in_step("piece");

  screen.fill({{"abc", true}, {"bb"}, {"c"}});
  screen.delete_line();
  EXPECT_EQ(screen.describe(), "bb|s / c|s");
  EXPECT_EQ(describe_line(screen.cut_line()), "abc|h");
  screen.go_to(2, 1);
  screen.paste_line();
  EXPECT_EQ(screen.describe(), "bb|s / abc|h / c|s") << "a line of its own, line end and all";
  EXPECT_EQ(screen.describe_cursor(), "2:0");
  screen.expect_invariants();
  screen.expect_in_step("whole line");

  screen.fill({{"ab"}, {"c", true}, {"bb"}});
  screen.go_to(1, 2);
  screen.delete_char();
  screen.go_to(2, 1);
  screen.paste_line();
  EXPECT_EQ(screen.describe(), "abc|h / |h / bb|s") << "the emptied line of a join";
  screen.expect_in_step("empty line");
}

TEST(LineEdit, CutHeadAndTail) {
  BufferScreen screen;
  screen.fill({{"abcab", true}});
  screen.go_to(1, 2);
  screen.cut_tail();
  EXPECT_EQ(screen.describe(), "ab|h");
  EXPECT_EQ(describe_line(screen.cut_line()), "cab|-");
  screen.expect_in_step("tail");
  screen.fill({{"abcab", true}});
  screen.go_to(1, 2);
  screen.cut_head();
  EXPECT_EQ(screen.describe(), "cab|h");
  EXPECT_EQ(describe_line(screen.cut_line()), "ab|-");
  EXPECT_EQ(screen.describe_cursor(), "1:0");
  screen.expect_in_step("head");
  screen.paste_line();
  EXPECT_EQ(screen.describe(), "abcab|h");
  screen.expect_in_step("back");
}

TEST(LineEdit, AFullPasteIsRefused) {
  BufferScreen screen;
  std::string wide;
  for (int i = 0; i < 13; ++i) wide += "abc ";
  screen.fill({{"abc", true}, {wide}});
  screen.delete_line();
  screen.go_to(1, 2);
  EXPECT_EQ(flashes_during([&] { screen.paste_line(); }), 0)
      << "a whole line goes onto a line of its own";
  screen.fill({{wide}});
  screen.cut_line() = screen.line(1);
  screen.cut_line().text[screen.cut_line().length] = 0;
  EXPECT_EQ(flashes_during([&] { screen.paste_line(); }), 1);
  EXPECT_EQ(screen.describe(), wide + "|s");
}

TEST(LineEdit, DeleteLine) {
  BufferScreen screen;
  std::vector<GivenLine> lines;
  for (int i = 1; i <= 10; ++i) lines.push_back({"ab" + std::to_string(i)});
  screen.fill(lines);
  screen.go_to(3, 2);
  screen.delete_line();
  EXPECT_EQ(describe_line(screen.line(3)), "ab4|s");
  EXPECT_EQ(describe_line(screen.cut_line()), "ab3|s");
  EXPECT_EQ(screen.view().bottom_line(), 8) << "line 9 came into view";
  screen.expect_in_step("delete in the middle");
  // The view shows only the last two lines; deleting both leaves the new
  // last line on the first row.
  screen.go_to(1, 0);
  screen.view().page_down();
  EXPECT_EQ(screen.view().top_line(), 8);
  screen.view().down();
  screen.delete_line();
  EXPECT_EQ(screen.describe_cursor(), "8:0");
  screen.delete_line();
  EXPECT_EQ(screen.line_count(), 7);
  EXPECT_EQ(screen.describe_cursor(), "7:0");
  EXPECT_EQ(screen.view().top_line(), 7);
  screen.expect_invariants();
  screen.expect_in_step("delete at the end");
}

TEST(LineEdit, LinesNeverPassTheirCharacterLimit) {
  BufferScreen screen;
  constexpr uint8_t kExclamation = '!';
  ASSERT_EQ(hebrew::glyph_width(kExclamation), 5) << "narrow enough for 125 on a line";
  for (const bool hard : {false, true}) {
    screen.fill({{"", hard}});
    const int limit = hard ? 87 : 88;
    EXPECT_EQ(flashes_during([&] {
                for (int i = 0; i < limit; ++i) screen.insert_char(kExclamation, doc::kNoMark);
              }),
              0);
    EXPECT_EQ(flashes_during([&] { screen.insert_char(kExclamation, doc::kNoMark); }), 1);
    EXPECT_EQ(screen.line(1).length, limit);
    screen.expect_invariants();
  }
  // An 88-character line cannot end a paragraph.
  screen.fill({{std::string(88, '!')}});
  screen.go_to(1, 88);
  EXPECT_EQ(flashes_during([&] { screen.split_line(); }), 1);
  EXPECT_EQ(screen.line_count(), 1);
  screen.expect_invariants();
}

}  // namespace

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
using editor_test::describe_buffer;
using editor_test::describe_cursor;
using editor_test::describe_line;
using editor_test::expect_in_step;
using editor_test::expect_invariants;
using editor_test::fill_buffer;
using editor_test::flashes_during;
using editor_test::GivenLine;
using editor_test::go_to;
using editor_test::type_keys;

TEST(LineEdit, DigitsTypedOneByOneReadLeftToRight) {
  BufferScreen screen;
  type_keys("ab ");
  const int caret_x = editor::cursor_x;
  type_keys("123");
  EXPECT_EQ(describe_buffer(), "ab 321|s");
  EXPECT_EQ(editor::cursor_x, caret_x) << "the caret stays right of the number";
  // The cursor stays before the number until it is moved past it.
  editor::cursor_end();
  type_keys(" c");
  EXPECT_EQ(describe_buffer(), "ab 321 c|s");
  expect_in_step("digits");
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
    fill_buffer(c.lines);
    go_to(c.line, c.col);
    editor::split_line();
    EXPECT_EQ(describe_buffer(), c.buffer) << c.what;
    EXPECT_EQ(describe_cursor(), c.cursor) << c.what;
    expect_invariants();
    expect_in_step(c.what);
  }
}

TEST(LineEdit, EnterOnTheLastLineAtTheBottomRowAddsTheLineAfterIt) {
  BufferScreen screen;
  std::vector<GivenLine> lines;
  for (int i = 1; i <= 8; ++i) lines.push_back({"ab" + std::to_string(i)});
  fill_buffer(lines);
  go_to(8, 3);
  editor::split_line();
  EXPECT_EQ(describe_line(editor::line_at(7)), "ab7|s");
  EXPECT_EQ(describe_line(editor::line_at(8)), "ab8|h");
  EXPECT_EQ(describe_line(editor::line_at(9)), "|s");
  EXPECT_EQ(describe_cursor(), "9:0");
  EXPECT_EQ(editor::top_line, 2);
  EXPECT_EQ(editor::cursor_row, 8);
  expect_invariants();
  expect_in_step("enter at the bottom row");
}

TEST(LineEdit, DelJoinsTheNextLineOrTheWordsOfItThatFit) {
  BufferScreen screen;
  fill_buffer({{"abc"}, {"bca", true}, {"c"}});
  go_to(1, 3);
  editor::delete_char();
  EXPECT_EQ(describe_buffer(), "abcbca|h / c|s") << "no space between, the next line's end";
  EXPECT_EQ(describe_cursor(), "1:3");
  EXPECT_EQ(describe_line(editor::cut_line), "|h") << "the emptied line, with its line end";
  expect_in_step("whole join");

  // 552 + 23 pixels leave room for "ab" (23) but not for "ab ab" (57).
  const std::string start = std::string(12 * 4, ' ');
  std::string first;
  for (int i = 0; i < 12; ++i) first += "abc ";
  fill_buffer({{first + "ab"}, {"ab ab abcabc"}});
  go_to(1, static_cast<int>(first.size()) + 2);
  editor::delete_char();
  EXPECT_EQ(describe_buffer(), first + "abab|s / ab abcabc|s");
  EXPECT_EQ(describe_cursor(), "1:50");
  expect_invariants();
  expect_in_step("partial join");

  fill_buffer({{first + "ab"}, {"abcabc ab"}});
  go_to(1, 50);
  editor::delete_char();
  EXPECT_EQ(describe_buffer(), first + "ab|s / abcabc ab|s") << "no leading word fits";
}

TEST(LineEdit, DelAtTheEndOfTheBottomRowJoinsTheLineBelowTheView) {
  BufferScreen screen;
  std::vector<GivenLine> lines;
  for (int i = 1; i <= 10; ++i) lines.push_back({"ab" + std::to_string(i)});
  fill_buffer(lines);
  go_to(8, 3);
  editor::delete_char();
  EXPECT_EQ(describe_line(editor::line_at(8)), "ab8ab9|s");
  EXPECT_EQ(describe_line(editor::line_at(9)), "ab10|s");
  EXPECT_EQ(describe_cursor(), "8:3");
  expect_invariants();
  expect_in_step("join below the view");
}

TEST(LineEdit, DelInsideALineAndOnTheLastLine) {
  BufferScreen screen;
  fill_buffer({{"abcab"}});
  go_to(1, 1);
  editor::delete_char();
  EXPECT_EQ(describe_buffer(), "acab|s");
  go_to(1, 3);
  editor::delete_char();
  EXPECT_EQ(describe_buffer(), "aca|s") << "the leftmost character";
  editor::delete_char();
  EXPECT_EQ(describe_buffer(), "aca|s") << "nothing to join on the last line";
  expect_in_step("del");
}

TEST(LineEdit, InsPutsAPieceInsideTheLineAndAWholeLineAboveIt) {
  BufferScreen screen;
  fill_buffer({{"abc", true}});
  editor::delete_line();
  EXPECT_EQ(describe_buffer(), "|h") << "the one line stays, empty";
  EXPECT_EQ(describe_line(editor::cut_line), "abc|-") << "a piece without line end";
  fill_buffer({{"bb"}});
  go_to(1, 1);
  editor::paste_line(editor::cut_line);
  EXPECT_EQ(describe_buffer(), "babcb|s");
  EXPECT_EQ(describe_cursor(), "1:1") << "the cursor stands before the pasted text";
  expect_in_step("piece");

  fill_buffer({{"abc", true}, {"bb"}, {"c"}});
  editor::delete_line();
  EXPECT_EQ(describe_buffer(), "bb|s / c|s");
  EXPECT_EQ(describe_line(editor::cut_line), "abc|h");
  go_to(2, 1);
  editor::paste_line(editor::cut_line);
  EXPECT_EQ(describe_buffer(), "bb|s / abc|h / c|s") << "a line of its own, line end and all";
  EXPECT_EQ(describe_cursor(), "2:0");
  expect_invariants();
  expect_in_step("whole line");

  fill_buffer({{"ab"}, {"c", true}, {"bb"}});
  go_to(1, 2);
  editor::delete_char();
  go_to(2, 1);
  editor::paste_line(editor::cut_line);
  EXPECT_EQ(describe_buffer(), "abc|h / |h / bb|s") << "the emptied line of a join";
  expect_in_step("empty line");
}

TEST(LineEdit, CutHeadAndTail) {
  BufferScreen screen;
  fill_buffer({{"abcab", true}});
  go_to(1, 2);
  editor::cut_tail(editor::cut_line, editor::CutMode::kKeep);
  EXPECT_EQ(describe_buffer(), "ab|h");
  EXPECT_EQ(describe_line(editor::cut_line), "cab|-");
  expect_in_step("tail");
  fill_buffer({{"abcab", true}});
  go_to(1, 2);
  editor::cut_head(editor::cut_line);
  EXPECT_EQ(describe_buffer(), "cab|h");
  EXPECT_EQ(describe_line(editor::cut_line), "ab|-");
  EXPECT_EQ(describe_cursor(), "1:0");
  expect_in_step("head");
  editor::paste_line(editor::cut_line);
  EXPECT_EQ(describe_buffer(), "abcab|h");
  expect_in_step("back");
}

TEST(LineEdit, AFullPasteIsRefused) {
  BufferScreen screen;
  std::string wide;
  for (int i = 0; i < 13; ++i) wide += "abc ";
  fill_buffer({{"abc", true}, {wide}});
  editor::delete_line();
  go_to(1, 2);
  EXPECT_EQ(flashes_during([] { editor::paste_line(editor::cut_line); }), 0)
      << "a whole line goes onto a line of its own";
  fill_buffer({{wide}});
  editor::cut_line = editor::line_at(1);
  editor::cut_line.text[editor::cut_line.length] = 0;
  EXPECT_EQ(flashes_during([] { editor::paste_line(editor::cut_line); }), 1);
  EXPECT_EQ(describe_buffer(), wide + "|s");
}

TEST(LineEdit, DeleteLine) {
  BufferScreen screen;
  std::vector<GivenLine> lines;
  for (int i = 1; i <= 10; ++i) lines.push_back({"ab" + std::to_string(i)});
  fill_buffer(lines);
  go_to(3, 2);
  editor::delete_line();
  EXPECT_EQ(describe_line(editor::line_at(3)), "ab4|s");
  EXPECT_EQ(describe_line(editor::cut_line), "ab3|s");
  EXPECT_EQ(editor::bottom_line, 8) << "line 9 came into view";
  expect_in_step("delete in the middle");
  // The view shows only the last two lines; deleting both leaves the new
  // last line on the first row.
  go_to(1, 0);
  editor::page_down();
  EXPECT_EQ(editor::top_line, 8);
  editor::cursor_down();
  editor::delete_line();
  EXPECT_EQ(describe_cursor(), "8:0");
  editor::delete_line();
  EXPECT_EQ(editor::line_count, 7);
  EXPECT_EQ(describe_cursor(), "7:0");
  EXPECT_EQ(editor::top_line, 7);
  expect_invariants();
  expect_in_step("delete at the end");
}

TEST(LineEdit, LinesNeverPassTheirCharacterLimit) {
  BufferScreen screen;
  constexpr uint8_t kExclamation = '!';
  ASSERT_EQ(hebrew::glyph_width(kExclamation), 5) << "narrow enough for 125 on a line";
  for (const bool hard : {false, true}) {
    fill_buffer({{"", hard}});
    const int limit = hard ? 87 : 88;
    EXPECT_EQ(flashes_during([&] {
                for (int i = 0; i < limit; ++i) editor::insert_char(kExclamation, doc::kNoMark);
              }),
              0);
    EXPECT_EQ(flashes_during([] { editor::insert_char(kExclamation, doc::kNoMark); }), 1);
    EXPECT_EQ(editor::line_at(1).length, limit);
    expect_invariants();
  }
  // An 88-character line cannot end a paragraph.
  fill_buffer({{std::string(88, '!')}});
  go_to(1, 88);
  EXPECT_EQ(flashes_during([] { editor::split_line(); }), 1);
  EXPECT_EQ(editor::line_count, 1);
  expect_invariants();
}

}  // namespace

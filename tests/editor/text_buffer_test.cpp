// SPDX-License-Identifier: GPL-2.0-or-later
// The text buffer's geometry, cursor movement and view: where the cursor
// goes, which lines the view shows, and that the screen stays in step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/kit.h"
#include "tests/editor/buffer_fixture.h"
#include "toolkit/prompt.h"

namespace {

using editor_test::BufferScreen;
using editor_test::describe_cursor;
using editor_test::expect_in_step;
using editor_test::expect_invariants;
using editor_test::fill_buffer;
using editor_test::GivenLine;
using editor_test::go_to;

std::vector<GivenLine> numbered_lines(int count) {
  std::vector<GivenLine> lines;
  for (int i = 1; i <= count; ++i) lines.push_back({"abc " + std::to_string(i), true});
  return lines;
}

TEST(TextBuffer, GeometryOfBothScreens) {
  for (const bool ega : {false, true}) {
    BufferScreen screen(ega);
    EXPECT_EQ(editor::line_height, 32);
    EXPECT_EQ(editor::visible_rows, ega ? 6 : 8);
    EXPECT_EQ(editor::text_right, 632);
    EXPECT_EQ(editor::max_line_width, 626);
    EXPECT_EQ(editor::line_count, 1);
    EXPECT_EQ(doc::line_end_of(editor::line_at(1)), doc::kSoftLineEnd);
    EXPECT_EQ(editor::cursor_x, 632);
    EXPECT_TRUE(editor::cursor_shown);
  }
}

TEST(TextBuffer, ImageBufferServesTheLowMemoryMessageBox) {
  // Before the text area exists the low-memory box has nowhere to save the
  // screen and clears its area; afterwards it puts the screen back.
  for (const bool with_text_area : {false, true}) {
    toolkit_test::Script script("reserve", "wait 50\nkey Enter\n");
    harness::HeadlessScreen screen(false, script.path);
    toolkit::init_toolkit_geometry();
    if (with_text_area) editor::init_text_area();
    toolkit_test::paint_screen(5);
    toolkit::show_message_low_memory("drive not ready");
    EXPECT_EQ(screen.pixel(40, 20), with_text_area ? 5 : 0);
  }
}

TEST(TextBuffer, Sideways) {
  BufferScreen screen;
  fill_buffer({{"abc", false}, {"ab cd", true}, {"e", false}});
  editor::practice_mode = true;
  go_to(2, 0);
  editor::cursor_back();
  EXPECT_EQ(describe_cursor(), "2:0") << "practice never goes back a line";
  editor::practice_mode = false;
  editor::cursor_back();
  EXPECT_EQ(describe_cursor(), "1:3") << "back from column 0 goes to the previous line's end";
  EXPECT_TRUE(editor::at_line_end);
  editor::cursor_forward();
  EXPECT_EQ(describe_cursor(), "2:0") << "forward at a line end goes to the next line's start";
  EXPECT_FALSE(editor::at_line_end);
  editor::next_word();
  EXPECT_EQ(describe_cursor(), "2:3") << "just past the space";
  editor::next_word();
  EXPECT_EQ(describe_cursor(), "2:5") << "no space left: the line's end";
  editor::next_word();
  EXPECT_EQ(describe_cursor(), "3:0");
  editor::previous_word();
  EXPECT_EQ(describe_cursor(), "2:5");
  editor::previous_word();
  EXPECT_EQ(describe_cursor(), "2:2") << "onto the space";
  editor::previous_word();
  EXPECT_EQ(describe_cursor(), "2:0");
  go_to(3, 1);
  editor::cursor_forward();
  EXPECT_EQ(describe_cursor(), "3:1") << "the end of the last line";
  expect_in_step("sideways");
}

TEST(TextBuffer, EndKeepsTheCursorAtLineEndsGoingUpAndDown) {
  BufferScreen screen;
  fill_buffer({{"abcabc"}, {"ab"}, {"abcd"}});
  go_to(1, 2);
  editor::cursor_down();
  editor::cursor_down();
  EXPECT_EQ(describe_cursor(), "3:2") << "without End the column stays";
  editor::cursor_end();
  editor::cursor_up();
  EXPECT_EQ(describe_cursor(), "2:2");
  editor::cursor_up();
  EXPECT_EQ(describe_cursor(), "1:6");
  editor::cursor_down();
  editor::cursor_down();
  EXPECT_EQ(describe_cursor(), "3:4");
  editor::cursor_home();
  editor::cursor_up();
  EXPECT_EQ(describe_cursor(), "2:0");
}

TEST(TextBuffer, UpAndDownScrollTheViewAtItsEdges) {
  for (const bool ega : {false, true}) {
    BufferScreen screen(ega);
    const int rows = editor::visible_rows;
    fill_buffer(numbered_lines(rows + 3));
    go_to(rows, 1);
    editor::cursor_down();
    EXPECT_EQ(editor::top_line, 2);
    EXPECT_EQ(editor::bottom_line, rows + 1);
    EXPECT_EQ(editor::cursor_row, rows);
    EXPECT_EQ(describe_cursor(), std::to_string(rows + 1) + ":1");
    expect_in_step("down at the last row");
    go_to(2, 0);
    editor::cursor_up();
    EXPECT_EQ(editor::top_line, 1);
    EXPECT_EQ(editor::bottom_line, rows);
    EXPECT_EQ(describe_cursor(), "1:0");
    expect_in_step("up at the first row");
    editor::cursor_up();
    EXPECT_EQ(describe_cursor(), "1:0");
    EXPECT_EQ(editor::top_line, 1);
    expect_invariants();
  }
}

TEST(TextBuffer, PageDownNearTheEnd) {
  struct Case {
    int lines;
    std::vector<int> tops;  // top_line after each Page-Down
  };
  // The view goes on by 8 rows but keeps at least the last two lines.
  const Case cases[] = {
      {1, {1}}, {8, {1}}, {9, {8, 8}}, {10, {9, 9}}, {16, {9, 9}}, {17, {9, 16, 16}},
  };
  for (const Case& c : cases) {
    BufferScreen screen;
    fill_buffer(numbered_lines(c.lines));
    go_to(1, 2);
    for (size_t i = 0; i < c.tops.size(); ++i) {
      editor::page_down();
      EXPECT_EQ(editor::top_line, c.tops[i]) << c.lines << " lines, page " << i + 1;
      EXPECT_EQ(editor::cursor_row, 1);
      expect_invariants();
    }
    expect_in_step("page down");
    editor::page_up();
    EXPECT_EQ(editor::top_line, std::max(1, c.tops.back() - 8));
    expect_invariants();
  }
}

TEST(TextBuffer, NewAndClear) {
  BufferScreen screen;
  fill_buffer(numbered_lines(5));
  editor::document_name = "A.KAV";
  editor::buffer_modified = true;
  editor::clear_buffer(true);
  EXPECT_EQ(editor_test::describe_buffer(), "|s");
  EXPECT_EQ(describe_cursor(), "1:0");
  EXPECT_TRUE(editor::document_name.empty());
  EXPECT_FALSE(editor::buffer_modified);
  editor::clear_buffer(false);
  EXPECT_EQ(editor::line_count, 0);
  EXPECT_EQ(editor::line_table[1], nullptr);
  editor::new_document();
  EXPECT_EQ(editor_test::describe_buffer(), "|s");
  expect_invariants();
}

TEST(TextBuffer, NewDocumentWithoutMemoryStillHoldsOneLine) {
  BufferScreen screen;
  platform::set_memory_budget(0);
  editor::clear_buffer(false);
  editor::new_document();
  EXPECT_EQ(editor_test::describe_buffer(), "|s");
  expect_invariants();
}

}  // namespace

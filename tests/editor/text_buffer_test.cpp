// SPDX-License-Identifier: GPL-2.0-or-later
// The text buffer's geometry, cursor movement and view: where the cursor
// goes, which lines the view shows, and that the screen stays in step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/kit.h"
#include "lessons/text_area/text_view.h"
#include "tests/editor/buffer_fixture.h"
#include "toolkit/prompt.h"

namespace {

using editor_test::BufferScreen;
using editor_test::GivenLine;

// Numbers start at 1, as line numbers do in the buffer. Even the shortest text, "abc 1", has five
// characters, so the columns 0 to 2 where the tests below put the cursor lie inside every line.
std::vector<GivenLine> numbered_lines(int count) {
  std::vector<GivenLine> lines;
  for (int i = 1; i <= count; ++i) lines.push_back({"abc " + std::to_string(i), true});
  return lines;
}

TEST(TextBuffer, GeometryOfBothScreens) {
  for (const bool ega : {false, true}) {
    BufferScreen screen(ega);
    EXPECT_EQ(screen.view().line_height(), 32);
    EXPECT_EQ(screen.view().visible_rows(), ega ? 6 : 8);
    EXPECT_EQ(screen.view().text_right(), 632);
    EXPECT_EQ(doc::kMaxLineWidth, 626);
    EXPECT_EQ(screen.line_count(), 1);
    EXPECT_EQ(doc::line_end_of(screen.line(1)), doc::kSoftLineEnd);
    EXPECT_EQ(screen.view().cursor_x(), 632);
    EXPECT_TRUE(screen.view().caret_shown());
  }
}

TEST(TextBuffer, ImageBufferServesTheLowMemoryMessageBox) {
  // Before the text area exists the low-memory box has nowhere to save the
  // screen and clears its area; afterwards it puts the screen back.
  for (const bool with_text_area : {false, true}) {
    toolkit_test::Script script("reserve", "wait 50\nkey Enter\n");
    harness::HeadlessScreen screen(false, script.path);
    toolkit::init_toolkit_geometry();
    if (with_text_area) lessons::prepare_text_area();
    toolkit_test::paint_screen(5);
    toolkit::show_message_low_memory("drive not ready");
    EXPECT_EQ(screen.pixel(40, 20), with_text_area ? 5 : 0);
  }
}

TEST(TextBuffer, Sideways) {
  BufferScreen screen;
  screen.fill({{"abc", false}, {"ab cd", true}, {"e", false}});
  screen.view().set_practice(true);
  screen.go_to(2, 0);
  screen.view().back();
  EXPECT_EQ(screen.describe_cursor(), "2:0") << "practice never goes back a line";
  screen.view().set_practice(false);
  screen.view().back();
  EXPECT_EQ(screen.describe_cursor(), "1:3")
      << "back from column 0 goes to the previous line's end";
  EXPECT_TRUE(screen.cursor().at_line_end);
  screen.view().forward();
  EXPECT_EQ(screen.describe_cursor(), "2:0")
      << "forward at a line end goes to the next line's start";
  EXPECT_FALSE(screen.cursor().at_line_end);
  screen.view().next_word();
  EXPECT_EQ(screen.describe_cursor(), "2:3") << "just past the space";
  screen.view().next_word();
  EXPECT_EQ(screen.describe_cursor(), "2:5") << "no space left: the line's end";
  screen.view().next_word();
  EXPECT_EQ(screen.describe_cursor(), "3:0");
  screen.view().previous_word();
  EXPECT_EQ(screen.describe_cursor(), "2:5");
  screen.view().previous_word();
  EXPECT_EQ(screen.describe_cursor(), "2:2") << "onto the space";
  screen.view().previous_word();
  EXPECT_EQ(screen.describe_cursor(), "2:0");
  screen.go_to(3, 1);
  screen.view().forward();
  EXPECT_EQ(screen.describe_cursor(), "3:1") << "the end of the last line";
  screen.expect_in_step("sideways");
}

TEST(TextBuffer, EndKeepsTheCursorAtLineEndsGoingUpAndDown) {
  BufferScreen screen;
  screen.fill({{"abcabc"}, {"ab"}, {"abcd"}});
  screen.go_to(1, 2);
  screen.view().down();
  screen.view().down();
  EXPECT_EQ(screen.describe_cursor(), "3:2") << "without End the column stays";
  screen.view().end();
  screen.view().up();
  EXPECT_EQ(screen.describe_cursor(), "2:2");
  screen.view().up();
  EXPECT_EQ(screen.describe_cursor(), "1:6");
  screen.view().down();
  screen.view().down();
  EXPECT_EQ(screen.describe_cursor(), "3:4");
  screen.view().home();
  screen.view().up();
  EXPECT_EQ(screen.describe_cursor(), "2:0");
}

TEST(TextBuffer, UpAndDownScrollTheViewAtItsEdges) {
  for (const bool ega : {false, true}) {
    BufferScreen screen(ega);
    const int rows = screen.view().visible_rows();
    screen.fill(numbered_lines(rows + 3));
    screen.go_to(rows, 1);
    screen.view().down();
    EXPECT_EQ(screen.view().top_line(), 2);
    EXPECT_EQ(screen.view().bottom_line(), rows + 1);
    EXPECT_EQ(screen.view().cursor_row(), rows);
    EXPECT_EQ(screen.describe_cursor(), std::to_string(rows + 1) + ":1");
    screen.expect_in_step("down at the last row");
    screen.go_to(2, 0);
    screen.view().up();
    EXPECT_EQ(screen.view().top_line(), 1);
    EXPECT_EQ(screen.view().bottom_line(), rows);
    EXPECT_EQ(screen.describe_cursor(), "1:0");
    screen.expect_in_step("up at the first row");
    screen.view().up();
    EXPECT_EQ(screen.describe_cursor(), "1:0");
    EXPECT_EQ(screen.view().top_line(), 1);
    screen.expect_invariants();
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
    screen.fill(numbered_lines(c.lines));
    screen.go_to(1, 2);
    for (size_t i = 0; i < c.tops.size(); ++i) {
      screen.view().page_down();
      EXPECT_EQ(screen.view().top_line(), c.tops[i]) << c.lines << " lines, page " << i + 1;
      EXPECT_EQ(screen.view().cursor_row(), 1);
      screen.expect_invariants();
    }
    screen.expect_in_step("page down");
    screen.view().page_up();
    EXPECT_EQ(screen.view().top_line(), std::max(1, c.tops.back() - 8));
    screen.expect_invariants();
  }
}

TEST(TextBuffer, NewAndClear) {
  BufferScreen screen;
  screen.fill(numbered_lines(5));
  screen.document().set_name("A.KAV");
  screen.document().set_modified(true);
  screen.document().clear();
  screen.view().go_to_start();
  EXPECT_EQ(screen.describe(), "|s");
  EXPECT_EQ(screen.describe_cursor(), "1:0");
  EXPECT_TRUE(screen.document().name().empty());
  EXPECT_FALSE(screen.document().modified());
  screen.expect_invariants();
}

TEST(TextBuffer, NewDocumentWithoutMemoryStillHoldsOneLine) {
  BufferScreen screen;
  platform::set_memory_budget(0);
  doc::Document document;
  EXPECT_EQ(document.line_count(), 1);
  EXPECT_EQ(editor_test::describe_line(document.line(1)), "|s");
}

}  // namespace

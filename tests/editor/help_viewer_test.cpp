// SPDX-License-Identifier: GPL-2.0-or-later
// The help viewer on a VGA screen with help files of the tests' own: the
// colour codes and how colour carries over, Hebrew lines, paging and
// scrolling, files that are refused, and the menu of subjects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/kit.h"
#include "display/text_draw.h"
#include "editor/help/help_viewer.h"
#include "platform/platform.h"
#include "tests/editor/help_test_support.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using help_test::kLineHeight;
using help_test::kTextLeft;
using help_test::kTextRight;
using help_test::kTextTop;
using help_test::Shot;
using help_test::shot_of;

std::string numbered(int i) {
  return (i < 10 ? "L0" : "L") + std::to_string(i);
}

// Lines 0 to count - 1, each a heading "\TLnn ..." in colour 11, so a page
// can be opened at any of them.
std::vector<std::string> numbered_lines(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back("\\T" + numbered(i) + " numbered line");
  return lines;
}

TEST(HelpViewer, ColourCodesHoldUntilTheNextAndCarryOverToTheNextOpening) {
  editor::HelpMemory help;
  lessons_test::LessonScreen screen("help-colours", false,
                                    "wait 50\nshot $DIR/a.png\nkey Esc\n"
                                    "wait 50\nshot $DIR/b.png\nkey Esc\n");
  help_test::write_help_file(screen.dir(), {"plain start", "\\XBlack words", "still black",
                                            "\\Kwhite \\Tcyan", "cyan again"});
  editor::show_help(help, "Games");
  const Shot a = shot_of(screen.dir() + "a.png");
  EXPECT_GT(a.count_in_row(10, 0), 0) << "the first line of a run starts light green";
  for (int row : {1, 2}) {
    EXPECT_GT(a.count_in_row(0, row), 0) << row;
    EXPECT_EQ(a.count_in_row(10, row), 0) << row;
  }
  EXPECT_GT(a.count_in_row(15, 3), 0);
  EXPECT_GT(a.count_in_row(11, 3), 0);
  EXPECT_GT(a.count_in_row(11, 4), 0);
  EXPECT_EQ(a.count_in_row(0, 4), 0);
  // The next opening starts in the colour the last line drawn ended in.
  editor::show_help(help, "Games");
  const Shot b = shot_of(screen.dir() + "b.png");
  EXPECT_GT(b.count_in_row(11, 0), 0);
  EXPECT_EQ(b.count_in_row(10, 0), 0);
}

TEST(HelpViewer, AHebrewLineStandsRightAlignedAtTheTextAreasRightEdge) {
  editor::HelpMemory help;
  lessons_test::LessonScreen screen("help-hebrew", false, "wait 50\nshot $DIR/h.png\nkey Esc\n");
  help_test::write_help_file(screen.dir(), {"\\TStart", "\\HAK[", "", "words \\hAK[\\n] ]"});
  editor::show_help(help, "Start");
  const Shot shot = shot_of(screen.dir() + "h.png");
  // The same letters drawn by hand: Aleph, Kaph Sofit and Tav from the
  // area's right edge, Aleph rightmost, in yellow on the window's grey.
  kit::cleardevice();
  kit::setfillstyle(kit::kSolidFill, 7);
  kit::bar(kTextLeft, kTextTop, kTextRight, help_test::kTextBottom);
  hebrew::set_text_colors(14, 7);
  const uint8_t letters[] = {128, 138, 154, 0};
  kit::moveto(kTextRight, kTextTop + 12);
  hebrew::draw_display_text(letters);
  screen.save_png("reference.png");
  const Shot reference = shot_of(screen.dir() + "reference.png");
  const int y0 = kTextTop + 12, y1 = kTextTop + 35;
  EXPECT_TRUE(shot.region(kTextLeft, y0, kTextRight, y1) ==
              reference.region(kTextLeft, y0, kTextRight, y1));
  // In the running text the segment follows the words, with its qamats.
  const int width = hebrew::display_text_width(letters);
  const int words = 6 * 8;
  EXPECT_GT(
      shot.count(14, kTextLeft + words, kTextTop + 36, kTextLeft + words + width, kTextTop + 59),
      0);
  EXPECT_EQ(shot.count(14, kTextLeft + words + width + 1, kTextTop + 36, kTextRight, kTextTop + 59),
            0);
}

TEST(HelpViewer, TheEnglishOfAMixedLineStandsOnTheHebrewsBaseline) {
  editor::HelpMemory help;
  // "words" and then Aleph and Bet, neither with a descender.
  lessons_test::LessonScreen screen("help-baseline", false, "wait 50\nshot $DIR/b.png\nkey Esc\n");
  help_test::write_help_file(screen.dir(), {"\\TStart", "\\Xwords \\hAB", "", "\\Xafter"});
  editor::show_help(help, "Start");
  const Shot shot = shot_of(screen.dir() + "b.png");
  const auto lowest_row = [&](int color, int x0, int x1, int y0, int y1) {
    int lowest = -1;
    for (int y = y0; y <= y1; ++y) {
      if (shot.count(color, x0, y, x1, y) > 0) lowest = y;
    }
    return lowest;
  };
  const int line_top = kTextTop + kLineHeight, line_bottom = kTextTop + 3 * kLineHeight - 1;
  const int english = lowest_row(0, kTextLeft, kTextLeft + 5 * 8, line_top, line_bottom);
  const int hebrew = lowest_row(14, kTextLeft + 5 * 8, kTextRight, line_top, line_bottom);
  ASSERT_GT(english, 0);
  EXPECT_EQ(english, hebrew) << "one baseline";
  // The next line of text is where it always was, clear of both.
  EXPECT_GT(shot.count(0, kTextLeft, kTextTop + 3 * kLineHeight, kTextRight,
                       kTextTop + 4 * kLineHeight - 1),
            0);
}

TEST(HelpViewer, PagingAndScrollingStopAtBothEndsOfTheFile) {
  editor::HelpMemory help;
  lessons_test::LessonScreen screen(
      "help-ends", false,
      "wait 50\nshot $DIR/first.png\nkey PgUp\nkey Up\nwait 50\nshot $DIR/first2.png\n"
      "key PgDn\nwait 50\nshot $DIR/last.png\nkey PgDn\nkey Down\nwait 50\nshot $DIR/last2.png\n"
      "key Up\nwait 50\nshot $DIR/up.png\nkey Down\nwait 50\nshot $DIR/updown.png\n"
      "key Esc\nwait 50\nshot $DIR/ref.png\nkey Esc\nwait 50\nshot $DIR/ref18.png\nkey Esc\n");
  help_test::write_help_file(screen.dir(), numbered_lines(30));
  editor::show_help(help, "L00");
  editor::show_help(help, "L19");
  editor::show_help(help, "L18");
  const std::string first = shot_of(screen.dir() + "first.png").text_area();
  const std::string last = shot_of(screen.dir() + "last.png").text_area();
  EXPECT_TRUE(shot_of(screen.dir() + "first2.png").text_area() == first);
  EXPECT_TRUE(last != first);
  EXPECT_TRUE(shot_of(screen.dir() + "last2.png").text_area() == last);
  EXPECT_TRUE(shot_of(screen.dir() + "ref.png").text_area() == last)
      << "Page Down shows lines 19 to 29";
  // Up in that short last page shows line 18 above them; the last line is
  // still on the screen, so Down does nothing.
  const std::string from_18 = shot_of(screen.dir() + "ref18.png").text_area();
  EXPECT_TRUE(shot_of(screen.dir() + "up.png").text_area() == from_18);
  EXPECT_TRUE(shot_of(screen.dir() + "updown.png").text_area() == from_18);
}

TEST(HelpViewer, ScrollingDrawsWhatAPageFromTheSameTopShows) {
  editor::HelpMemory help;
  // A title (line 20) and a Hebrew line (24) come up from the bottom: each
  // is drawn whole once it has room, as a page drawn from that top shows it.
  std::vector<std::string> lines = numbered_lines(20);
  for (const char* line : {"\\WTitle line", "", "", "\\TL23 after the title", "\\HABCDE\\n] ] ]",
                           "", "\\TL26 after the Hebrew"}) {
    lines.push_back(line);
  }
  const std::vector<std::string> tail = numbered_lines(40);
  lines.insert(lines.end(), tail.begin() + 27, tail.end());
  std::string script;
  constexpr int kDowns = 10;
  for (int d = 1; d <= kDowns; ++d)
    script += "key Down\nwait 20\nshot $DIR/down" + std::to_string(d) + ".png\n";
  for (int d = 1; d <= kDowns; ++d) script += "key Up\n";
  script += "wait 20\nshot $DIR/back.png\nkey Esc\n";
  script += "wait 20\nshot $DIR/top.png\nkey Esc\n";
  for (int d = 1; d <= kDowns; ++d)
    script += "wait 20\nshot $DIR/page" + std::to_string(d) + ".png\nkey Esc\n";
  lessons_test::LessonScreen screen("help-scroll", false, script);
  help_test::write_help_file(screen.dir(), lines);
  editor::show_help(help, "L00");
  editor::show_help(help, "L00");
  for (int d = 1; d <= kDowns; ++d) editor::show_help(help, numbered(d).c_str());
  for (int d = 1; d <= kDowns; ++d) {
    const std::string n = std::to_string(d);
    EXPECT_TRUE(shot_of(screen.dir() + "down" + n + ".png").text_area() ==
                shot_of(screen.dir() + "page" + n + ".png").text_area())
        << "after " << d << " lines down";
  }
  EXPECT_TRUE(shot_of(screen.dir() + "back.png").text_area() ==
              shot_of(screen.dir() + "top.png").text_area());
}

TEST(HelpViewer, OnTheEgaScreenTheWindowStandsAThirdOfTheFreeHeightDown) {
  editor::HelpMemory help;
  // (349 - 252) / 3 = 32 to 284; the help box half a line height under it.
  lessons_test::LessonScreen screen("help-ega", true, "wait 50\nshot $DIR/ega.png\nkey Esc\n");
  help_test::write_help_file(screen.dir(), {"\\TStart"});
  editor::show_help(help, "Start");
  const Shot shot = shot_of(screen.dir() + "ega.png");
  // On EGA the box's straight edges stand one pixel inside it.
  const int column[] = {0, 10, 7, 7, 10, 0, 8};
  const int rows[] = {32, 33, 34, 282, 283, 289, 290};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(shot.at(300, rows[i]), column[i]) << rows[i];
  EXPECT_GT(shot.count(11, kTextLeft, 44, kTextRight, 55), 0) << "the first line at 32 + 12";
}

TEST(HelpViewer, AFileThatCannotBeShownGivesItsMessageAndNoWindow) {
  editor::HelpMemory help;
  const struct {
    const char* what;
    int lines;  // -1: no file
    long memory;
  } cases[] = {
      {"no help file", -1, -1},
      {"300 lines", 300, -1},
      {"no memory for the tables", 10, 0},
  };
  for (const auto& c : cases) {
    lessons_test::LessonScreen screen("help-refused", false,
                                      "wait 50\nshot $DIR/message.png\nkey Enter\n");
    if (c.lines >= 0) help_test::write_help_file(screen.dir(), numbered_lines(c.lines));
    if (c.memory >= 0) platform::set_memory_budget(c.memory);
    const toolkit::ScreenRestore restore = editor::show_help(help, "L00");
    EXPECT_EQ(restore,
              c.memory >= 0 ? toolkit::ScreenRestore::kFailed : toolkit::ScreenRestore::kRestored)
        << c.what;
    const Shot message = shot_of(screen.dir() + "message.png");
    EXPECT_EQ(message.at(300, 240), 0) << c.what << ": the window is not drawn";
    EXPECT_EQ(message.at(20, 20), 2) << c.what << ": the message box's button";
  }
  lessons_test::LessonScreen screen("help-299", false, "wait 50\nshot $DIR/window.png\nkey Esc\n");
  help_test::write_help_file(screen.dir(), numbered_lines(299));
  editor::show_help(help, "L00");
  EXPECT_EQ(shot_of(screen.dir() + "window.png").at(300, 240), 7) << "299 lines are shown";
}

TEST(HelpSubjects, PrintingOpensThePrintMenuAndATypedSubjectIsKept) {
  editor::HelpMemory help;
  // Printing; then Others... with "games" typed; then Enter on the item
  // chosen last and Enter on the subject typed last.
  lessons_test::LessonScreen screen("help-subjects", false,
                                    "type 3\nkey Enter\nwait 50\nshot $DIR/printing.png\nkey Esc\n"
                                    "type 5\nkey Enter\ntype games\nkey Enter\nwait 50\n"
                                    "shot $DIR/games.png\nkey Esc\n"
                                    "key Enter\nkey Enter\nwait 50\nshot $DIR/again.png\nkey Esc\n"
                                    "wait 50\nshot $DIR/print_ref.png\nkey Esc\n"
                                    "wait 50\nshot $DIR/games_ref.png\nkey Esc\n");
  std::vector<std::string> lines = numbered_lines(25);
  lines[3] = "\\WPrinting is not this";
  lines[7] = "\\WPrint menu";
  lines[12] = "\\TGames";
  help_test::write_help_file(screen.dir(), lines);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(editor::help_subjects_menu(help), toolkit::MenuResult::kStay);
  }
  editor::show_help(help, "Print menu");
  editor::show_help(help, "Games");
  const std::string games = shot_of(screen.dir() + "games_ref.png").text_area();
  EXPECT_TRUE(shot_of(screen.dir() + "printing.png").text_area() ==
              shot_of(screen.dir() + "print_ref.png").text_area());
  EXPECT_TRUE(shot_of(screen.dir() + "games.png").text_area() == games);
  EXPECT_TRUE(shot_of(screen.dir() + "again.png").text_area() == games);
}

}  // namespace

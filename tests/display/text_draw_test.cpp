// SPDX-License-Identifier: GPL-2.0-or-later
// Measuring and drawing Hebrew text: widths, the pen, carriage returns, the
// left edge, and where the dagesh and vowel marks land.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/keyboard_map.h"
#include "display/kit.h"
#include "display/screen_font.h"
#include "display/text_draw.h"
#include "tests/harness/headless_screen.h"

namespace {

class TextDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    hebrew::reset_text_state();
    hebrew::reset_screen_font();
    hebrew::set_text_colors(15, 0);
  }
  void TearDown() override {
    hebrew::reset_text_state();
    hebrew::reset_screen_font();
  }

  // Pixels of a colour in the rectangle, corners included.
  int count(int left, int top, int right, int bottom, int color) const {
    int n = 0;
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) n += screen_.pixel(x, y) == color;
    }
    return n;
  }
  int ink(int left, int top, int right, int bottom) const {
    return count(left, top, right, bottom, 15);
  }
  // The leftmost and rightmost columns with ink in the rows.
  std::pair<int, int> ink_columns(int top, int bottom) const {
    int left = 640, right = -1;
    for (int y = top; y <= bottom; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (screen_.pixel(x, y) == 15) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    return {left, right};
  }

  harness::HeadlessScreen screen_{false};
};

TEST_F(TextDraw, KeyStringsMeasureTheirGlyphsThroughTheKeyboardMap) {
  EXPECT_EQ(hebrew::key_text_width("abc"), 15 + 8 + 12);
  hebrew::set_text_scale(2);
  EXPECT_EQ(hebrew::key_text_width("abc"), (15 + 8 + 12) * 4);
  hebrew::set_text_scale(0);
  hebrew::select_screen_font(&hebrew::script_font);
  EXPECT_EQ(hebrew::key_text_width("abc"), 15 + 11 + 12);
  EXPECT_EQ(hebrew::glyph_width(130), 11);  // Gimel
  EXPECT_EQ(hebrew::glyph_width(184), 15);
  hebrew::select_screen_font(&hebrew::block_font);
  EXPECT_EQ(hebrew::glyph_width(130), 9);
  EXPECT_EQ(hebrew::glyph_width(184), 12);
  EXPECT_EQ(hebrew::key_text_width(nullptr), 0);
  EXPECT_EQ(hebrew::key_text_width("t t"), 14 + 11 + 14);
}

TEST_F(TextDraw, CharactersWithoutGlyphsMeasureNothing) {
  const uint8_t latin[] = {'A', 'z', 13, 0};
  EXPECT_EQ(hebrew::display_text_width(latin), 0);
  EXPECT_EQ(hebrew::glyph_width(157), 0);
  EXPECT_EQ(hebrew::glyph_width(32), 11);
  EXPECT_EQ(hebrew::display_text_width(nullptr), 0);
}

TEST_F(TextDraw, DisplayTextWidthOfTheFirstCodes) {
  const uint8_t text[] = {128, 129, 32, 0};  // 14, 12, 11
  const struct {
    const uint8_t* text;
    int n, width;
  } cases[] = {{text, 0, 0},  {text, -3, 0},  {text, 1, 14},  {text, 2, 26},
               {text, 3, 37}, {text, 99, 37}, {nullptr, 2, 0}};
  for (const auto& c : cases) EXPECT_EQ(hebrew::display_text_width_n(c.text, c.n), c.width) << c.n;
}

TEST_F(TextDraw, TextHeightFollowsTheScale) {
  const int heights[3] = {22, 44, 88};
  for (int s = 0; s < 3; ++s) {
    hebrew::set_text_scale(s);
    EXPECT_EQ(hebrew::text_height(), heights[s]);
  }
}

TEST_F(TextDraw, AKeyStringRunsRightToLeftFromThePen) {
  kit::moveto(300, 100);
  hebrew::draw_key_text("abc");  // Shin, Nun, Bet
  EXPECT_EQ(kit::getx(), 300 - 35);
  EXPECT_EQ(kit::gety(), 100);
  // Nothing right of the pen; each glyph inside its own advance.
  EXPECT_EQ(ink(300, 100, 340, 122), 0);
  EXPECT_GT(ink(285, 100, 299, 122), 0);
  EXPECT_GT(ink(277, 100, 284, 122), 0);
  EXPECT_GT(ink(265, 100, 276, 122), 0);
  EXPECT_EQ(ink(200, 100, 264, 122), 0);
  // The same pixels as the three glyphs drawn one by one.
  std::string pixels;
  for (int y = 100; y <= 122; ++y) {
    for (int x = 250; x <= 300; ++x) pixels += static_cast<char>(screen_.pixel(x, y));
  }
  harness::HeadlessScreen other(false);
  hebrew::set_text_colors(15, 0);
  kit::moveto(300, 100);
  for (uint8_t c : {153, 144, 129}) hebrew::draw_glyph(c);
  std::string again;
  for (int y = 100; y <= 122; ++y) {
    for (int x = 250; x <= 300; ++x) again += static_cast<char>(screen_.pixel(x, y));
  }
  EXPECT_EQ(pixels, again);
}

TEST_F(TextDraw, TheInkOfAGlyphEndsJustLeftOfThePen) {
  // Column 12 of the grid is the pixel column left of the pen; Vav's stem
  // reaches it at every scale.
  for (int s = 0; s < 3; ++s) {
    harness::HeadlessScreen fresh(false);
    hebrew::set_text_colors(15, 0);
    hebrew::set_text_scale(s);
    kit::moveto(200, 100);
    hebrew::draw_glyph(133);
    EXPECT_EQ(ink_columns(100, 100 + (22 << s)).second, 199) << s;
    EXPECT_EQ(kit::getx(), 200 - (7 << s));
  }
}

// Background pixels of a glyph's cell that no path of background pixels
// joins to the cell's border: the counters a reader sees.
int enclosed_pixels(const harness::HeadlessScreen& screen, int left, int top, int right,
                    int bottom) {
  const int w = right - left + 1, h = bottom - top + 1;
  std::vector<char> open(static_cast<size_t>(w * h), 0);
  std::vector<std::pair<int, int>> stack;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && screen.pixel(left + x, top + y) != 15)
        stack.push_back({x, y});
    }
  }
  while (!stack.empty()) {
    const auto [x, y] = stack.back();
    stack.pop_back();
    if (x < 0 || y < 0 || x >= w || y >= h || open[y * w + x]) continue;
    if (screen.pixel(left + x, top + y) == 15) continue;
    open[y * w + x] = 1;
    stack.insert(stack.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  int enclosed = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      enclosed += !open[y * w + x] && screen.pixel(left + x, top + y) != 15;
    }
  }
  return enclosed;
}

TEST_F(TextDraw, TheScriptLamedKeepsTheLoopAtItsFootAtScaleZero) {
  // The loop is what tells the cursive Lamed from a slanted stroke; it must
  // stay open at the smallest size, with and without its dagesh or holam.
  for (const uint8_t code : {140, 180}) {
    for (const uint8_t mark : {0x20, 0x01}) {
      harness::HeadlessScreen fresh(false);
      hebrew::select_screen_font(&hebrew::script_font);
      hebrew::set_text_colors(15, 0);
      kit::moveto(300, 100);
      hebrew::draw_glyph(code);
      if (mark != 0x20) hebrew::draw_vowel_marks(300, 100, code, mark);
      EXPECT_GE(enclosed_pixels(fresh, 285, 99, 300, 123), 3) << int(code) << " " << int(mark);
    }
  }
}

TEST_F(TextDraw, LatinLettersDrawNothingAndLeaveThePen) {
  kit::moveto(300, 100);
  hebrew::draw_display_text(reinterpret_cast<const uint8_t*>("Hello"));
  EXPECT_EQ(kit::getx(), 300);
  EXPECT_EQ(ink(0, 0, 639, 479), 0);
}

TEST_F(TextDraw, ACarriageReturnGoesToTheRightEdgeOfTheNextLine) {
  for (const hebrew::ScreenFont* font : {&hebrew::block_font, &hebrew::script_font}) {
    hebrew::select_screen_font(font);
    for (int s = 0; s < 3; ++s) {
      hebrew::set_text_scale(s);
      kit::moveto(300, 40);
      hebrew::draw_key_text("t\rt");
      EXPECT_EQ(kit::getx(), 639 - (14 << s));
      EXPECT_EQ(kit::gety(), 40 + (22 << s));
    }
  }
}

TEST_F(TextDraw, AGlyphPastTheLeftEdgeIsLeftOutAndANarrowerOneStillFits) {
  kit::moveto(10, 100);
  hebrew::draw_key_text("au");  // Shin (15) does not fit, Vav (7) does.
  EXPECT_EQ(kit::getx(), 3);
  const auto [left, right] = ink_columns(100, 122);
  EXPECT_EQ(right, 9);
  EXPECT_GE(left, 3);
  // Exactly at the edge still draws.
  kit::moveto(7, 200);
  hebrew::draw_glyph(133);
  EXPECT_EQ(kit::getx(), 0);
}

TEST_F(TextDraw, DrawKeyTextAtPutsThePenBack) {
  kit::moveto(17, 23);
  hebrew::draw_key_text_at(300, 100, "abc");
  EXPECT_EQ(kit::getx(), 17);
  EXPECT_EQ(kit::gety(), 23);
  EXPECT_GT(ink(265, 100, 299, 122), 0);
}

TEST_F(TextDraw, HolesAreBackgroundWithATextColouredOutline) {
  hebrew::set_text_colors(14, 1);
  kit::moveto(300, 100);
  hebrew::draw_glyph(145);  // Samech: its counter is a hole.
  EXPECT_GT(count(286, 100, 299, 122, 1), 0);
  EXPECT_GT(count(286, 100, 299, 122, 14), 0);
  // The kit is left in the text colour.
  EXPECT_EQ(kit::getcolor(), 14);
  EXPECT_EQ(kit::getfillcolor(), 14);
}

TEST_F(TextDraw, TheSpaceClearsItsBandOverInkAndLeavesNoTraceOnTheBackground) {
  hebrew::set_text_colors(14, 1);
  kit::setfillstyle(kit::kSolidFill, 14);
  kit::bar(100, 90, 140, 130);
  kit::moveto(130, 100);
  hebrew::draw_glyph(32);
  // Columns 4 to 12 of the grid, rows 4 to 7: x 130-13+4 .. 129, y 104 .. 107.
  EXPECT_EQ(count(121, 104, 129, 107, 1), 9 * 4);
  EXPECT_EQ(count(121, 103, 129, 103, 14), 9);
  EXPECT_EQ(count(121, 108, 129, 108, 14), 9);
  EXPECT_EQ(count(120, 104, 120, 107, 14), 4);
  EXPECT_EQ(kit::getx(), 119);
  kit::moveto(300, 300);
  hebrew::draw_glyph(32);
  EXPECT_EQ(count(280, 300, 310, 330, 14), 0);
}

// Where a mark lands: the ink columns of the mark drawn alone under a
// letter, found by drawing the letter with and without it.
struct MarkCase {
  int scale;
  uint8_t letter, mark;
  int left, right, top, bottom;  // relative to the pen at (x, y)
};

TEST_F(TextDraw, HolamStandsOverVavAndAtTheLeftTopOfOtherLetters) {
  // Holam grid: columns 11 to 12, rows 0 to 1. Over Vav the offset is
  // ((7 - 4) << s) / 2; over another letter (W - 4) << s.
  const MarkCase cases[] = {
      {0, 133, 168, -1 - 13 + 11, -1 - 13 + 12, 0, 1},
      {0, 129, 168, -13 + 11 - 8, -13 + 12 - 8, 0, 1},
      {2, 133, 168, -49 + 44 - 6, -49 + 48 - 6, 0, 4},
      {2, 129, 168, -49 + 44 - 32, -49 + 48 - 32, 0, 4},
  };
  for (const MarkCase& c : cases) {
    harness::HeadlessScreen fresh(false);
    hebrew::set_text_colors(15, 0);
    hebrew::set_text_scale(c.scale);
    hebrew::draw_vowel_marks(300, 100, c.letter, c.mark);
    const auto [left, right] = ink_columns(100, 100 + (22 << c.scale));
    EXPECT_EQ(left - 300, c.left) << int(c.letter) << " scale " << c.scale;
    EXPECT_EQ(right - 300, c.right) << int(c.letter) << " scale " << c.scale;
    EXPECT_EQ(ink(0, 100 + c.top, 639, 100 + c.bottom), ink(0, 0, 639, 479));
  }
}

TEST_F(TextDraw, MarksFollowThePlacementClasses) {
  // Patah: columns 7 to 11, rows 18 to 19. Pixel column u of a mark drawn
  // with the pen at x - d lands at x - d - (13 << s) + (u << s) at scale 0.
  const struct {
    uint8_t letter;
    int d;
    int raise;
  } cases[] = {
      {129, 2, 0},  // Bet, class 0: (12 - 8) / 2
      {128, 3, 0},  // Aleph, class 0: (14 - 8) / 2
      {133, 0, 0},  // Vav, class 1
      {131, 0, 0},  // Dalet, class 2: 3 - 8 / 2 is negative
      {138, 4, 7},  // Kaph Sofit, class 3: (12 - 8) / 2 + 2, raised 7 rows
  };
  for (const auto& c : cases) {
    harness::HeadlessScreen fresh(false);
    hebrew::set_text_colors(15, 0);
    hebrew::draw_vowel_marks(300, 100, c.letter, 158);
    const auto [left, right] = ink_columns(0, 479);
    EXPECT_EQ(left, 300 - c.d - 13 + 7) << int(c.letter);
    EXPECT_EQ(right, 300 - c.d - 13 + 11) << int(c.letter);
    EXPECT_EQ(ink(0, 118 - c.raise, 639, 119 - c.raise), ink(0, 0, 639, 479)) << int(c.letter);
  }
  // Class 2 with a narrow mark: Dalet with hiriq, d = 3 - 4 / 2 = 1.
  harness::HeadlessScreen fresh(false);
  hebrew::set_text_colors(15, 0);
  hebrew::draw_vowel_marks(300, 100, 131, 166);
  EXPECT_EQ(ink_columns(0, 479).first, 300 - 1 - 13 + 10);
}

TEST_F(TextDraw, RaisedMarksAtScaleTwoKeepTheirTwoUnscaledPixels) {
  hebrew::set_text_scale(2);
  hebrew::draw_vowel_marks(300, 200, 138, 158);
  // e = (12 - 8) << 2 = 16, d = 8 + 2 = 10; raised 7 << 2 = 28 rows.
  const int origin = 300 - 10 - 49;
  const auto [left, right] = ink_columns(0, 479);
  EXPECT_EQ(left, origin + (7 << 2));
  EXPECT_EQ(right, origin + (11 << 2));
  EXPECT_EQ(ink(0, 200 - 28 + 72, 639, 200 - 28 + 76), ink(0, 0, 639, 479));
  // Centred under Bet at scale 2: e = 16, d = 8, all of it scaled.
  harness::HeadlessScreen fresh(false);
  hebrew::set_text_colors(15, 0);
  hebrew::set_text_scale(2);
  hebrew::draw_vowel_marks(300, 200, 129, 158);
  EXPECT_EQ(ink_columns(0, 479).first, 300 - 8 - 49 + 28);
}

TEST_F(TextDraw, TheDageshByteDrawsTheDotOnlyAndNothingWithoutADot) {
  hebrew::draw_vowel_marks(300, 100, 129, 0x01);  // Bet
  const int dot = ink(0, 0, 639, 479);
  EXPECT_GT(dot, 0);
  EXPECT_LE(dot, 9);
  EXPECT_EQ(ink(0, 100, 639, 103), 0);
  EXPECT_EQ(ink(0, 117, 639, 122), 0);
  hebrew::draw_vowel_marks(500, 100, 128, 0x01);  // Aleph has no dot.
  EXPECT_EQ(ink(0, 0, 639, 479), dot);
  // A dagesh with "no mark" draws the dot and nothing else.
  hebrew::draw_vowel_marks(400, 300, 129, 0x21);
  EXPECT_EQ(ink(0, 250, 639, 479), dot);
  // Segol with dagesh: both.
  hebrew::draw_vowel_marks(200, 300, 129, 163);
  EXPECT_GT(ink(150, 300, 250, 330), dot);
}

TEST_F(TextDraw, NoMarkUnderLatinCharacters) {
  hebrew::draw_vowel_marks(300, 100, '5', 166);
  hebrew::draw_vowel_marks(300, 100, 'a', 0x01);
  EXPECT_EQ(ink(0, 0, 639, 479), 0);
}

TEST_F(TextDraw, AVowelRowKeepsItsMarksUnderTheirLetters) {
  // "ab": Shin (15) then Nun (8); a space byte under Shin, hiriq under Nun.
  kit::moveto(300, 100);
  hebrew::draw_key_vowel_row("ab", "\x20\xA6");
  const auto [left, right] = ink_columns(0, 479);
  // Nun's right end is at 285; hiriq (4 wide) centred: d = (8 - 4) / 2 = 2.
  EXPECT_EQ(left, 285 - 2 - 13 + 10);
  EXPECT_EQ(right, 285 - 2 - 13 + 11);
  // The same through a display string.
  harness::HeadlessScreen fresh(false);
  hebrew::set_text_colors(15, 0);
  const uint8_t text[] = {153, 144, 0};
  kit::moveto(300, 100);
  hebrew::draw_display_vowel_row(text, "\x20\xA6");
  EXPECT_EQ(ink_columns(0, 479).first, 285 - 2 - 13 + 10);
}

TEST_F(TextDraw, AVowelRowLongerThanItsStringStopsAtTheStringsEnd) {
  const std::string keys = "cc";
  kit::moveto(300, 100);
  hebrew::draw_key_vowel_row(keys.c_str(), "\xA6\xA6\xA6\xA6");
  const int two = ink(0, 0, 639, 479);
  harness::HeadlessScreen fresh(false);
  hebrew::set_text_colors(15, 0);
  kit::moveto(300, 100);
  hebrew::draw_key_vowel_row(keys.c_str(), "\xA6\xA6");
  EXPECT_EQ(ink(0, 0, 639, 479), two);
  hebrew::draw_key_vowel_row(nullptr, "\xA6");
  hebrew::draw_key_vowel_row("c", nullptr);
}

TEST_F(TextDraw, RedrawingAGlyphAloneTakesItsMarksOff) {
  kit::setfillstyle(kit::kSolidFill, 4);
  kit::bar(250, 90, 320, 140);
  hebrew::set_text_colors(15, 4);
  kit::moveto(300, 100);
  hebrew::draw_glyph(129);
  const int plain = ink(250, 90, 320, 140);
  hebrew::draw_vowel_marks(300, 100, 129, 157);  // qamats with dagesh
  EXPECT_GT(ink(250, 90, 320, 140), plain);
  hebrew::redraw_glyph_alone(300, 100, 129);
  EXPECT_EQ(ink(250, 90, 320, 140), plain);
  EXPECT_EQ(kit::getx(), 300 - 12);
  // The cleared rectangle: x - 12 + 1 to x, y to y + 22; outside stays red.
  EXPECT_EQ(count(289, 100, 300, 122, 15) + count(289, 100, 300, 122, 4), 12 * 23);
  EXPECT_EQ(count(301, 90, 320, 140, 4), 20 * 51);
}

TEST_F(TextDraw, ClearingAKeyStringLeavesTheKitInTheBackgroundColour) {
  hebrew::set_text_colors(15, 2);
  hebrew::draw_key_text_at(300, 100, "abc");
  hebrew::clear_key_text(300, 100, "abc");
  EXPECT_EQ(count(266, 100, 300, 122, 2), 35 * 23);
  EXPECT_EQ(count(265, 100, 265, 122, 2), 0);
  EXPECT_EQ(kit::getcolor(), 2);
  EXPECT_EQ(kit::getfillcolor(), 2);
}

}  // namespace

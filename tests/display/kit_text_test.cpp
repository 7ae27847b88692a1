// SPDX-License-Identifier: GPL-2.0-or-later
// The kit's Latin text: metrics of the four fonts, justification, the
// current position, clipping, the PC characters of the 8 x 8 font, and a
// sheet of every font kept as a golden image.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/kit.h"
#include "platform/platform.h"
#include "tests/harness/golden.h"
#include "tests/harness/headless_screen.h"
#include "tests/harness/program_run.h"

namespace {

using harness::HeadlessScreen;

// The smallest rectangle around every lit pixel of the screen, absolute.
struct Box {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  bool empty() const { return right < 0; }
};

std::vector<uint8_t> snapshot() {
  const platform::Frame& f = platform::frame();
  return std::vector<uint8_t>(f.pixels, f.pixels + f.width * f.height);
}

Box lit_box(const HeadlessScreen& screen) {
  Box b;
  for (int y = 0; y <= kit::getmaxy(); ++y) {
    for (int x = 0; x <= kit::getmaxx(); ++x) {
      if (screen.pixel(x, y) == 0) continue;
      b.left = std::min(b.left, x);
      b.right = std::max(b.right, x);
      b.top = std::min(b.top, y);
      b.bottom = std::max(b.bottom, y);
    }
  }
  return b;
}

// Whether a lit pixel of one image is next to (or on) a lit pixel of the
// other.
bool touching(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  const int w = kit::getmaxx() + 1, h = kit::getmaxy() + 1;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!a[static_cast<size_t>(y * w + x)]) continue;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < w && ny < h && b[static_cast<size_t>(ny * w + nx)])
            return true;
        }
      }
    }
  }
  return false;
}

// The rows a line of text covers when drawn alone, top-aligned and centred.
Box text_rows(const HeadlessScreen& screen, int font, int size, int x, int y, const char* text) {
  kit::cleardevice();
  kit::settextstyle(font, 0, size);
  kit::settextjustify(kit::kCenterText, kit::kTopText);
  kit::outtextxy(x, y, text);
  return lit_box(screen);
}

TEST(KitTextMetrics, HeightsOfEachFontAndSize) {
  HeadlessScreen screen;
  struct Case {
    int font, size, height;
  };
  const Case cases[] = {
      {kit::kDefaultFont, 0, 8},    {kit::kDefaultFont, 1, 8},
      {kit::kDefaultFont, 3, 24},   {kit::kDefaultFont, 10, 80},
      {kit::kDefaultFont, 99, 80},  // sizes stop at 10
      {kit::kSmallFont, 7, 14},     {kit::kSmallFont, 6, 11},
      {kit::kTriplexFont, 4, 25},   {kit::kTriplexFont, 0, 25},
      {kit::kTriplexFont, 7, 50},   {kit::kTriplexFont, 2, 16},
      {kit::kSansSerifFont, 4, 25}, {9, 2, 16},  // an unknown font is font 0
  };
  for (const Case& c : cases) {
    kit::settextstyle(c.font, 0, c.size);
    EXPECT_EQ(kit::textheight("A"), c.height) << "font " << c.font << " size " << c.size;
    EXPECT_EQ(kit::textheight("gq("), c.height) << "font " << c.font << " size " << c.size;
  }
}

TEST(KitTextMetrics, WidthsAddUpCharacterByCharacter) {
  HeadlessScreen screen;
  kit::settextstyle(kit::kDefaultFont, 0, 2);
  EXPECT_EQ(kit::textwidth("abc"), 48);
  EXPECT_EQ(kit::textwidth(""), 0);
  EXPECT_EQ(kit::textwidth(nullptr), 0);
  // Callers chain coloured parts by the width of the part before, so a text
  // must be exactly as wide as its pieces.
  for (int font : {kit::kTriplexFont, kit::kSmallFont, kit::kSansSerifFont}) {
    for (int size : {1, 2, 4, 6, 7, 10}) {
      kit::settextstyle(font, 0, size);
      const int whole = kit::textwidth("Read the green parts");
      EXPECT_EQ(whole,
                kit::textwidth("Read the ") + kit::textwidth("green") + kit::textwidth(" parts"));
      EXPECT_GT(whole, 0);
      // Codes the stroked fonts lack take no room.
      EXPECT_EQ(kit::textwidth("A\x18\x80\xff"), kit::textwidth("A"));
    }
  }
}

TEST(KitTextLayout, TitlesAndLessonLinesFitTheScreen) {
  HeadlessScreen screen;
  kit::settextstyle(kit::kTriplexFont, 0, 7);
  EXPECT_LT(kit::textwidth("Keyboard Kaviron"), 620);
  kit::settextstyle(kit::kTriplexFont, 0, 4);
  for (const char* title : {"Lesson 1 - The Hebrew Aleph Bet", "Lesson 2 - Horizontal Combinations",
                            "Lesson 3 - Diagonal Combinations", "Lesson 4 - Words repetition"}) {
    EXPECT_LT(kit::textwidth(title), 630) << title;
    // Lesson text starts at y = 44 at the earliest.
    EXPECT_LT(text_rows(screen, kit::kTriplexFont, 4, 320, 0, title).bottom, 44) << title;
  }
  kit::settextstyle(kit::kSmallFont, 0, 7);
  EXPECT_LT(kit::textwidth("When you've mastered typing the diagonal combinations,"), 640);
}

// Nine lines of lesson text one line height apart from the top of the text
// area, then the continue prompt in the 8 x 8 font two line heights lower,
// all above the keyboard picture.
TEST(KitTextLayout, NineLessonLinesAndThePromptFitAboveTheKeyboard) {
  struct Display {
    bool ega;
    int small_size, text_top, keyboard_top;
  };
  for (const Display d : {Display{false, 7, 88, 251}, Display{true, 6, 70, 198}}) {
    HeadlessScreen screen(d.ega);
    kit::settextstyle(kit::kSmallFont, 0, d.small_size);
    const int line_height = kit::textheight("A");
    int previous_bottom = -1;
    for (int line = 0; line < 9; ++line) {
      const int y = d.text_top + line * line_height;
      const Box rows =
          text_rows(screen, kit::kSmallFont, d.small_size, 320, y, "(Jigsaw puzzle) gypq");
      EXPECT_GE(rows.top, y);
      EXPECT_GT(rows.top, previous_bottom) << "line " << line << (d.ega ? " EGA" : " VGA");
      previous_bottom = rows.bottom;
    }
    const int prompt_y = d.text_top + 8 * line_height + 2 * line_height;
    const Box prompt =
        text_rows(screen, kit::kDefaultFont, 0, 320, prompt_y, "Press any key to continue ");
    EXPECT_GT(prompt.top, previous_bottom);
    EXPECT_LT(prompt.bottom, d.keyboard_top) << (d.ega ? "EGA" : "VGA");
  }
}

// The title screen's three lines (triplex at size 7, then size 2 at the
// steps the title screen takes from the size-2 height) and the notice line
// above the keyboard picture must not touch on either display.
TEST(KitTextLayout, TitleScreenLinesDoNotTouch) {
  for (bool ega : {false, true}) {
    HeadlessScreen screen(ega);
    const int maxx = kit::getmaxx();
    const int y1 = ega ? 88 : 88 * 5 / 4;
    kit::settextstyle(kit::kTriplexFont, 0, 2);
    const int h = kit::textheight("M");
    const int y2 = y1 + (ega ? h * 7 / 2 : h * 9 / 2);
    const int y3 = y2 + (ega ? h * 5 / 4 : h * 7 / 4);
    const int keyboard_top = ega ? 208 : 279;
    const int notice_y = keyboard_top - 1 - 2 * 8;
    const Box title = text_rows(screen, kit::kTriplexFont, 7, maxx / 2, y1, "Keyboard Kaviron");
    const std::vector<uint8_t> title_pixels = snapshot();
    const Box version = text_rows(screen, kit::kTriplexFont, 2, maxx / 2, y2, "Version 1.5c");
    const std::vector<uint8_t> version_pixels = snapshot();
    const Box tutor =
        text_rows(screen, kit::kTriplexFont, 2, maxx / 2, y3, "(A Hebrew typing tutor)");
    const std::vector<uint8_t> tutor_pixels = snapshot();
    const Box notice = text_rows(screen, kit::kDefaultFont, 0, maxx / 2, notice_y,
                                 "(C) Kaviron makers.  Press any key to start");
    const char* display = ega ? "EGA" : "VGA";
    EXPECT_GE(title.left, 0) << display;
    EXPECT_LE(title.right, maxx) << display;
    EXPECT_EQ(title.top, y1) << display;
    EXPECT_LT(title.top, version.top) << display;
    EXPECT_LT(version.top, tutor.top) << display;
    // The descender of the title's "y" reaches down beside the version line
    // on EGA, so the lines are judged by their pixels, not their rows.
    EXPECT_FALSE(touching(title_pixels, version_pixels)) << display;
    EXPECT_FALSE(touching(version_pixels, tutor_pixels)) << display;
    EXPECT_LT(tutor.bottom + 1, notice.top) << display;
  }
}

// A full block (code 219) fills the 8 x 8 cell, so the lit pixels show
// exactly where the text box went.
TEST(KitTextJustify, AnchorsOfTheTextBox) {
  HeadlessScreen screen;
  struct Case {
    int horizontal, vertical, left, top;
  };
  const Case cases[] = {
      {kit::kLeftText, kit::kTopText, 300, 200},      {kit::kCenterText, kit::kTopText, 292, 200},
      {kit::kRightText, kit::kTopText, 284, 200},     {kit::kLeftText, kit::kCenterText, 300, 196},
      {kit::kCenterText, kit::kCenterText, 292, 196}, {kit::kRightText, kit::kBottomText, 284, 192},
  };
  for (const Case& c : cases) {
    kit::cleardevice();
    kit::setcolor(15);
    kit::settextstyle(kit::kDefaultFont, 0, 0);
    kit::settextjustify(c.horizontal, c.vertical);
    kit::outtextxy(300, 200, "\xdb\xdb");
    const Box b = lit_box(screen);
    EXPECT_EQ(b.left, c.left) << c.horizontal << "," << c.vertical;
    EXPECT_EQ(b.top, c.top) << c.horizontal << "," << c.vertical;
    EXPECT_EQ(b.right, c.left + 15);
    EXPECT_EQ(b.bottom, c.top + 7);
  }
}

TEST(KitTextJustify, StrokedTextStandsOnItsTopLineOrBaseline) {
  HeadlessScreen screen;
  for (int size : {2, 4, 7}) {
    kit::settextstyle(kit::kTriplexFont, 0, size);
    const int h = kit::textheight("H");
    const int w = kit::textwidth("H");
    EXPECT_EQ(text_rows(screen, kit::kTriplexFont, size, 300, 200, "H").top, 200) << size;
    kit::cleardevice();
    kit::settextjustify(kit::kRightText, kit::kBottomText);
    kit::outtextxy(300, 200, "H");
    const Box b = lit_box(screen);
    EXPECT_EQ(b.bottom, 200) << size;  // the capitals sit on the baseline at y
    EXPECT_EQ(b.top, 200 - h) << size;
    EXPECT_LT(b.right, 300) << size;
    EXPECT_GE(b.left, 300 - w) << size;
  }
  // The small font's box is its whole body: brackets reach its top line.
  EXPECT_EQ(text_rows(screen, kit::kSmallFont, 7, 300, 200, "(x)").top, 200);
}

TEST(KitTextPosition, LeftJustifiedOuttextMovesThePosition) {
  HeadlessScreen screen;
  for (int font : {kit::kDefaultFont, kit::kTriplexFont, kit::kSmallFont}) {
    kit::settextstyle(font, 0, 4);
    kit::settextjustify(kit::kLeftText, kit::kTopText);
    kit::moveto(10, 30);
    kit::outtext("Words/Min: ");
    kit::outtext("42.5");
    EXPECT_EQ(kit::getx(), 10 + kit::textwidth("Words/Min: 42.5")) << font;
    EXPECT_EQ(kit::gety(), 30);
    for (int horizontal : {kit::kCenterText, kit::kRightText}) {
      kit::settextjustify(horizontal, kit::kCenterText);
      kit::moveto(320, 100);
      kit::outtext("Words/Min: 42.5");
      EXPECT_EQ(kit::getx(), 320) << font;
      EXPECT_EQ(kit::gety(), 100);
    }
  }
  // The text is drawn at the current position, relative to the viewport.
  kit::cleardevice();
  kit::setviewport(100, 50, 400, 300, true);
  kit::settextstyle(kit::kDefaultFont, 0, 0);
  kit::settextjustify(kit::kLeftText, kit::kTopText);
  kit::moveto(20, 10);
  kit::outtext("\xdb");
  const Box b = lit_box(screen);
  EXPECT_EQ(b.left, 120);
  EXPECT_EQ(b.top, 60);
}

TEST(KitTextSettings, GettextsettingsReturnsTheStyleAndJustification) {
  HeadlessScreen screen;
  kit::settextstyle(kit::kSmallFont, 0, 7);
  kit::settextjustify(kit::kCenterText, kit::kTopText);
  const kit::TextSettings t = kit::gettextsettings();
  EXPECT_EQ(t.font, kit::kSmallFont);
  EXPECT_EQ(t.direction, 0);
  EXPECT_EQ(t.size, 7);
  EXPECT_EQ(t.horizontal, kit::kCenterText);
  EXPECT_EQ(t.vertical, kit::kTopText);
}

// With clipping on, text shows exactly the part of itself that lies in the
// viewport; with clipping off it goes on past the viewport.
TEST(KitTextClip, TextShowsOnlyWhatLiesInAClippingViewport) {
  HeadlessScreen screen;
  for (int font : {kit::kDefaultFont, kit::kTriplexFont, kit::kSmallFont}) {
    kit::settextstyle(font, 0, font == kit::kSmallFont ? 10 : 4);
    kit::settextjustify(kit::kLeftText, kit::kTopText);
    kit::cleardevice();
    kit::setviewport(100, 100, 199, 149, false);
    kit::outtextxy(-20, -10, "HHHHHHHHHHHHHHHH");
    const std::vector<uint8_t> unclipped = snapshot();
    kit::setviewport(0, 0, kit::getmaxx(), kit::getmaxy(), true);
    kit::cleardevice();
    kit::setviewport(100, 100, 199, 149, true);
    kit::outtextxy(-20, -10, "HHHHHHHHHHHHHHHH");
    const std::vector<uint8_t> clipped = snapshot();
    int inside = 0, outside = 0, wrong = 0;
    for (int y = 0; y <= kit::getmaxy(); ++y) {
      for (int x = 0; x <= kit::getmaxx(); ++x) {
        const size_t i = static_cast<size_t>(y * (kit::getmaxx() + 1) + x);
        const bool in_view = x >= 100 && x <= 199 && y >= 100 && y <= 149;
        wrong += clipped[i] != (in_view ? unclipped[i] : 0);
        (in_view ? inside : outside) += unclipped[i] != 0;
      }
    }
    EXPECT_GT(inside, 0) << "font " << font;
    EXPECT_GT(outside, 0) << "font " << font;
    EXPECT_EQ(wrong, 0) << "font " << font;
  }
}

TEST(KitTextClip, TextPastTheScreenEdgesIsCut) {
  HeadlessScreen screen;
  const std::string long_line(5000, 'W');
  for (int font : {kit::kDefaultFont, kit::kTriplexFont, kit::kSmallFont, kit::kSansSerifFont}) {
    kit::setviewport(0, 0, kit::getmaxx(), kit::getmaxy(), false);
    kit::settextstyle(font, 0, 10);
    kit::settextjustify(kit::kCenterText, kit::kCenterText);
    kit::outtextxy(0, 0, long_line.c_str());
    kit::outtextxy(kit::getmaxx(), kit::getmaxy(), long_line.c_str());
    kit::outtextxy(-100000, 100000, long_line.c_str());
    kit::outtextxy(0, 0, nullptr);
    EXPECT_GT(kit::textwidth(long_line.c_str()), 0);
  }
  EXPECT_NE(screen.pixel(0, 0), 0);
}

// The help texts use the arrows at codes 24 to 27; each must point its way.
TEST(KitTextGlyphs, ArrowsPointTheirWay) {
  HeadlessScreen screen;
  kit::settextstyle(kit::kDefaultFont, 0, 0);
  kit::settextjustify(kit::kLeftText, kit::kTopText);
  // Counts the lit pixels of each half of the cell drawn at (0, 0).
  struct Halves {
    int top = 0, bottom = 0, left = 0, right = 0;
  };
  auto halves = [&](char code) {
    kit::cleardevice();
    const char text[2] = {code, 0};
    kit::outtextxy(0, 0, text);
    Halves h;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        if (!screen.pixel(x, y)) continue;
        (y < 4 ? h.top : h.bottom)++;
        (x < 4 ? h.left : h.right)++;
      }
    }
    return h;
  };
  const Halves up = halves(24), down = halves(25), right = halves(26), left = halves(27);
  EXPECT_GT(up.top, up.bottom);
  EXPECT_GT(down.bottom, down.top);
  EXPECT_GT(right.right, right.left);
  EXPECT_GT(left.left, left.right);
  // Every visible ASCII character has a glyph in every font.
  for (int font : {kit::kDefaultFont, kit::kTriplexFont, kit::kSmallFont, kit::kSansSerifFont}) {
    kit::settextstyle(font, 0, 4);
    for (char c = '!'; c <= '~'; ++c) {
      kit::cleardevice();
      const char text[2] = {c, 0};
      kit::outtextxy(100, 100, text);
      EXPECT_FALSE(lit_box(screen).empty()) << "font " << font << " code " << int(c);
      EXPECT_GT(kit::textwidth(text), 0);
    }
  }
}

// Every font at the sizes the program uses and a few more, the PC character
// set of the 8 x 8 font, and the anchors of the three justifications.
void draw_sheet() {
  kit::settextjustify(kit::kLeftText, kit::kTopText);
  int y = 2;
  kit::setcolor(15);
  kit::settextstyle(kit::kDefaultFont, 0, 0);
  kit::outtextxy(4, y, "Font 0: The quick brown fox jumps over the lazy dog. 0123456789 !?");
  y += 10;
  kit::setcolor(7);
  kit::settextstyle(kit::kDefaultFont, 0, 2);
  kit::outtextxy(4, y, "Size 2 Kaviron");
  kit::settextstyle(kit::kDefaultFont, 0, 3);
  kit::outtextxy(250, y, "Size 3");
  y += 26;
  struct Line {
    int font, size, color;
    const char* text;
  };
  const Line lines[] = {
      {kit::kTriplexFont, 7, 14, "Keyboard Kaviron"},
      {kit::kTriplexFont, 4, 15, "Lesson 2 - Horizontal Combinations"},
      {kit::kTriplexFont, 2, 11, "Version 1.5c (A Hebrew typing tutor) jgpqy"},
      {kit::kTriplexFont, 1, 12, "Triplex size 1: ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklm"},
      {kit::kSmallFont, 7, 14, "When you've mastered typing the diagonal combinations,"},
      {kit::kSmallFont, 7, 14, "press <Esc> to return to the main menu. Words/Min: 42.5"},
      {kit::kSmallFont, 6, 10, "Size 6: the quick brown fox jumps over the lazy dog 0123456789"},
      {kit::kSmallFont, 4, 10, "Size 4: ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz"},
      {kit::kSansSerifFont, 4, 13, "Sans-serif: ABCDEFG hijklmnop"},
      {kit::kSansSerifFont, 2, 13, "Size 2: 0123456789 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"},
  };
  for (const Line& l : lines) {
    kit::setcolor(l.color);
    kit::settextstyle(l.font, 0, l.size);
    kit::outtextxy(4, y, l.text);
    y += kit::textheight("A") * 4 / 3 + 2;
  }
  // The 256 codes of the 8 x 8 font, 32 to a row.
  kit::setcolor(15);
  kit::settextstyle(kit::kDefaultFont, 0, 0);
  for (int code = 1; code < 256; ++code) {
    const char text[2] = {static_cast<char>(code), 0};
    kit::outtextxy(4 + (code % 32) * 11, 380 + (code / 32) * 11, text);
  }
  // Left, centre and right of one anchor, top, centre and bottom of another.
  kit::setcolor(8);
  kit::line(520, 372, 520, 476);
  kit::line(400, 440, 636, 440);
  kit::setcolor(10);
  kit::settextstyle(kit::kTriplexFont, 0, 2);
  kit::settextjustify(kit::kLeftText, kit::kTopText);
  kit::outtextxy(520, 376, "left");
  kit::settextjustify(kit::kCenterText, kit::kTopText);
  kit::outtextxy(520, 396, "centre");
  kit::settextjustify(kit::kRightText, kit::kTopText);
  kit::outtextxy(520, 416, "right");
  kit::setcolor(9);
  kit::settextstyle(kit::kSmallFont, 0, 7);
  for (int v : {kit::kTopText, kit::kCenterText, kit::kBottomText}) {
    kit::settextjustify(kit::kLeftText, v);
    kit::outtextxy(404 + v * 30, 440,
                   v == kit::kTopText      ? "top"
                   : v == kit::kBottomText ? "bot"
                                           : "mid");
  }
}

TEST(KitText, SheetMatchesItsGolden) {
  harness::HeadlessScreen screen(false);
  draw_sheet();
  const std::string path = screen.save_png(harness::scratch_dir("kit_text") + "kit_text_sheet.png");
  EXPECT_EQ(harness::compare_with_golden(path, "kit_text_sheet"), "");
}

}  // namespace

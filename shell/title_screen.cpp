// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/title_screen.h"

#include <string>

#include "display/kit.h"
#include "display/screen_font.h"
#include "display/text_draw.h"
#include "lessons/keyboard/keyboard_marks.h"
#include "lessons/keyboard/on_screen_keyboard.h"
#include "shell/version.h"
#include "toolkit/key_input.h"

namespace shell {
namespace {

// The program's name in Hebrew, with its vowel marks.
constexpr char kHebrewTitle[] = "ekhsv yucv";
constexpr char kHebrewTitleVowels[] = "\xa4\xa6\x20\x9c\x20\x20\x20\xa8\x9c";

constexpr char kNoticeLine[] =
    "(c) 2026 the Keyboard Kaviron developers, GPL.  Press any key to start";

// The Hebrew title, centred at the top in yellow, in the block letters
// whatever screen font the settings choose later.
void draw_hebrew_title(int maxx) {
  const hebrew::ScreenFont* previous = hebrew::select_screen_font(&hebrew::block_font);
  hebrew::set_text_scale(2);
  hebrew::set_text_colors(14, 0);
  const int width = hebrew::key_text_width(kHebrewTitle);
  const int right = maxx - (maxx - width) / 2;
  hebrew::draw_key_text_at(right, 0, kHebrewTitle);
  kit::moveto(right, 0);
  hebrew::draw_key_vowel_row(kHebrewTitle, kHebrewTitleVowels);
  hebrew::select_screen_font(previous);
}

}  // namespace

void draw_title_first_half() {
  const int maxx = kit::getmaxx();
  draw_hebrew_title(maxx);
  kit::settextstyle(kit::kTriplexFont, 0, 7);
  kit::settextjustify(kit::kCenterText, kit::kTopText);
  kit::setcolor(14);
  int y1 = hebrew::text_height();
  if (!kit::ega_mode()) y1 = y1 * 5 / 4;
  kit::outtextxy(maxx / 2, y1, "Keyboard Kaviron");
  // The EGA screen's lines sit closer together.
  kit::settextstyle(kit::kTriplexFont, 0, 2);
  const int h = kit::textheight("M");
  const int y2 = y1 + (kit::ega_mode() ? (h * 7) / 2 : (h * 9) / 2);
  kit::outtextxy(maxx / 2, y2, (std::string("Version ") + kVersion).c_str());
  const int y3 = y2 + (kit::ega_mode() ? (h * 5) / 4 : (h * 7) / 4);
  kit::outtextxy(maxx / 2, y3, "(A Hebrew typing tutor)");
  kit::settextstyle(kit::kDefaultFont, 0, 0);
  kit::setcolor(7);
  kit::settextjustify(kit::kLeftText, kit::kTopText);
  hebrew::set_text_scale(0);
}

void draw_title_second_half() {
  int top = 0, bottom = 0;
  lessons::draw_keyboard(10, top, bottom, true);
  kit::setcolor(15);
  kit::settextstyle(kit::kDefaultFont, 0, 0);
  kit::settextjustify(kit::kCenterText, kit::kTopText);
  // The notice stands two text heights above the keyboard picture.
  kit::outtextxy(kit::getmaxx() / 2, top - 1 - 2 * kit::textheight("F"), kNoticeLine);
  kit::settextjustify(kit::kLeftText, kit::kTopText);
  const lessons::KeyboardMarks marks;
  toolkit::pause_for_key(-1);
}

}  // namespace shell

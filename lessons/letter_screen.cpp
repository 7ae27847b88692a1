// SPDX-License-Identifier: GPL-2.0-or-later
// One letter of lesson 1: the letter four times its size at the right, its
// Hebrew name to its left, the English name under it, the pronunciation
// hint at the left, and the letter's key blinking until it is typed.
#include <string>

#include "display/kit.h"
#include "display/kit_state_saver.h"
#include "display/text_draw.h"
#include "lessons/alphabet_table.h"
#include "lessons/keyboard/on_screen_keyboard.h"
#include "lessons/lesson1_alphabet.h"
#include "lessons/lesson_color.h"
#include "lessons/lesson_screen.h"

namespace lessons {
namespace {

bool is_capital(char c) {
  return c >= 'A' && c <= 'Z';
}

// A fragment read in three parts: a, the leading characters that are not
// capitals; b, the capitals after them, which are the sound; c, the rest.
struct FragmentParts {
  std::string a, b, c;
};

FragmentParts split_fragment(const std::string& fragment) {
  size_t b_start = 0;
  while (b_start < fragment.size() && !is_capital(fragment[b_start])) ++b_start;
  size_t c_start = b_start;
  while (c_start < fragment.size() && is_capital(fragment[c_start])) ++c_start;
  return {fragment.substr(0, b_start), fragment.substr(b_start, c_start - b_start),
          fragment.substr(c_start)};
}

}  // namespace

void show_pronunciation(const char* name, const char* fragment1, const char* fragment2,
                        const char* fragment3) {
  const int y0 = kit::gety();
  if (!fragment1) {
    kit::outtextxy(0, y0, name);
    return;
  }
  const std::string first_line = std::string("\"") + name + "\" is pronounced as: ";
  kit::outtextxy(0, y0, first_line.c_str());
  int x = kit::textwidth(first_line.c_str()) + kit::textwidth("123456");
  const char* colour_word = color_name(lesson_color());
  const int hint_y = y0 + kit::textheight("x");
  kit::outtextxy(0, hint_y, (std::string("(read the ") + colour_word + " parts only)").c_str());
  kit::setcolor(lesson_color());
  kit::outtextxy(kit::textwidth("(read the "), hint_y, colour_word);
  // The sounds form a chain: each coloured part starts where the one above ended.
  const char* fragments[3] = {fragment1, fragment2, fragment3};
  for (int k = 0; k < 3 && fragments[k]; ++k) {
    const int y = y0 + k * kit::textheight("A");
    const FragmentParts parts = split_fragment(fragments[k]);
    if (!parts.a.empty()) {
      kit::setcolor(kLessonGreyColor);
      kit::outtextxy(x - kit::textwidth(parts.a.c_str()), y, parts.a.c_str());
    }
    if (!parts.b.empty()) {
      kit::setcolor(lesson_color());
      kit::outtextxy(x, y, parts.b.c_str());
      x += kit::textwidth(parts.b.c_str());
    }
    if (!parts.c.empty()) {
      kit::setcolor(kLessonGreyColor);
      kit::outtextxy(x, y, parts.c.c_str());
    }
  }
}

void show_letter(int y, int i, LineRecording* recording) {
  const LetterEntry& letter = alphabet_table[i];
  const kit::StateSaver keep;
  const int maxx = lesson_screen.maxx;
  clear_lesson_area(y);
  kit::settextjustify(kit::kRightText, kit::kTopText);
  const int xr = maxx - maxx / 5;
  kit::moveto(xr, y);
  hebrew::set_text_scale(2);
  hebrew::draw_key_char(letter.key);
  const int xs = xr - hebrew::key_text_width("  ");
  int ys = y + hebrew::text_height();
  hebrew::set_text_scale(0);
  ys -= 2 * hebrew::text_height();
  kit::moveto(xs, ys);
  hebrew::draw_key_text(letter.hebrew_name);
  kit::moveto(xs, ys);
  hebrew::draw_key_vowel_row(letter.hebrew_name, letter.vowel_row);
  hebrew::set_text_scale(2);
  kit::moveto(xr, y + lesson_screen.big_line_height + kit::textheight("A"));
  kit::outtext(letter.name);
  kit::settextjustify(kit::kLeftText, kit::kTopText);
  show_pronunciation(letter.name, letter.examples[0], letter.examples[1], letter.examples[2]);
  wait_for_typed_key(static_cast<uint8_t>(letter.key), recording);
}

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/lesson_text.h"

#include <algorithm>
#include <cstring>

#include "display/kit.h"
#include "display/text_draw.h"
#include "lessons/lesson_screen.h"
#include "lessons/typing_drill.h"

namespace lessons {

// Lays out lesson text and loops over drill lines. The title leaves the small font selected, and
// measure_lesson_lines then measures in it and stores the results in lesson_screen, from which the
// text screens and drills take their positions.
void show_lesson_title(const char* title) {
  kit::settextstyle(kit::kTriplexFont, 0, 4);
  kit::settextjustify(kit::kCenterText, kit::kTopText);
  kit::outtextxy(lesson_screen.maxx / 2, 0, title);
  select_small_font();
  kit::settextjustify(kit::kLeftText, kit::kTopText);
}

void measure_lesson_lines() {
  LessonScreen& screen = lesson_screen;
  hebrew::set_text_scale(2);
  hebrew::set_text_colors(kLessonTextColor, 0);
  screen.big_line_height = hebrew::text_height();
  // Adding 2 before dividing by 5 rounds to the nearest pixel: 47 gives 190 / 5 = 38, where plain
  // truncation would give 37.
  if (kit::ega_mode()) screen.big_line_height = (4 * screen.big_line_height + 2) / 5;
  screen.line_height = kit::textheight("A");
  screen.line_step = 2 * screen.line_height;
  hebrew::set_text_scale(0);
}

int write_text_lines(int y, const char* const* lines, int count, int spacing) {
  for (int i = 0; i < count; ++i, y += spacing) kit::outtextxy(0, y, lines[i]);
  // The loop leaves y one spacing too far. A count of 0 therefore returns a y above the start.
  return y - spacing;
}

void write_line_with_hebrew(int y, std::initializer_list<const char*> pieces) {
  const int space = kit::textwidth(" ");
  int x = 0;
  bool english = true;
  for (const char* piece : pieces) {
    if (english) {
      kit::outtextxy(x, y, piece);
      x += kit::textwidth(piece);
    } else {
      // The Hebrew stands on the English line's baseline.
      const int gap = std::max(3 * space, hebrew::key_text_width(piece) + 2 * space);
      hebrew::draw_key_text_at(x + gap - space, y + kit::textbaseline() - hebrew::text_baseline(),
                               piece);
      x += gap;
    }
    english = !english;
  }
}

void begin_text_screen(int y) {
  kit::setcolor(kLessonTextColor);
  select_small_font();
  clear_lesson_area(y);
}

void show_text_screen(const char* const* lines, int count, int ms) {
  const LessonScreen& screen = lesson_screen;
  begin_text_screen(screen.big_line_height);
  const int last = write_text_lines(screen.big_line_height, lines, count, screen.line_height);
  show_continue_prompt(last + 2 * screen.line_height, ms);
}

void drill_until_kept(int keystrokes, const std::function<int(int y)>& type_at) {
  const LessonScreen& screen = lesson_screen;
  int repeat = 0;
  do {
    clear_lesson_area(screen.big_line_height);
    const int errors = type_at(screen.big_line_height);
    select_small_font();
    repeat = show_line_result(screen.keyboard_top - 3 * kit::textheight("a"), errors, keystrokes);
  } while (repeat == 1);
}

void drill_line(const char* text, const char* vowel_row) {
  drill_until_kept(static_cast<int>(std::strlen(text)),
                   [&](int y) { return type_line(y, text, vowel_row); });
}

}  // namespace lessons

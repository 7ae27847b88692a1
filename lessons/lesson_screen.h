// SPDX-License-Identifier: GPL-2.0-or-later
// The layout values that the lesson runner and the lessons share.
#pragma once

namespace lessons {

struct LessonScreen {
  int maxx = 639;
  int maxy = 479;
  int keyboard_top = 0;
  int keyboard_bottom = 0;
  int big_line_height = 88;  // the top margin of lesson text below the title
  int line_height = 8;
  int line_step = 16;
  int small_font_size = 7;  // size of the kit's small stroked font for English text
};

extern LessonScreen lesson_screen;

// Lesson text: yellow; prompts and the grey parts of examples: light grey.
constexpr int kLessonTextColor = 14;
constexpr int kLessonGreyColor = 7;

// Selects the kit's small stroked font at the lesson size.
void select_small_font();
// Clears the full width of the screen from y down to just above the keyboard.
void clear_lesson_area(int y);

void reset_lesson_screen();

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/lesson_screen.h"

#include "display/kit.h"

namespace lessons {

// Holds the one layout record that the runner and the lessons share; the helpers choose the font
// and clear the text area by its current values.
LessonScreen lesson_screen;
void select_small_font() {
  kit::settextstyle(kit::kSmallFont, 0, lesson_screen.small_font_size);
}

void clear_lesson_area(int y) {
  kit::setfillstyle(kit::kSolidFill, 0);
  kit::bar(0, y, lesson_screen.maxx, lesson_screen.keyboard_top - 1);
}

void reset_lesson_screen() {
  lesson_screen = LessonScreen{};
}

}  // namespace lessons

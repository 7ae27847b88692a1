// SPDX-License-Identifier: GPL-2.0-or-later
// (Placeholders until the on-screen keyboard and the lesson runner are in.)
#include "lessons/keyboard_colors.h"
#include "lessons/lesson_color.h"

namespace lessons {

int lesson_color = 10;
void set_lesson_color(int color) { lesson_color = color; }
void set_keyboard_colors(int, int, int, int) {}

}  // namespace lessons

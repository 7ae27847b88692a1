// SPDX-License-Identifier: GPL-2.0-or-later
#include "display/kit.h"
#include "lessons/lesson_screen.h"
#include "lessons/typing_drill.h"
#include "toolkit/key_input.h"

namespace lessons {

// Writes the prompt in grey at the left edge, then sets the lesson colour and small font before
// waiting, ready for later text.
void show_continue_prompt(int y, int ms) {
  kit::setcolor(kLessonGreyColor);
  kit::settextstyle(kit::kDefaultFont, 0, 0);
  kit::outtextxy(0, y, "Press any key to continue ");
  kit::setcolor(kLessonTextColor);
  select_small_font();
  toolkit::pause_for_key(ms);
}

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/harness/program_state.h"

#include "display/kit.h"
#include "display/screen_font.h"
#include "display/text_draw.h"
#include "lessons/keyboard/on_screen_keyboard.h"
#include "lessons/lesson_random.h"
#include "lessons/lesson_screen.h"
#include "lessons/passages/passage_practice.h"
#include "lessons/practice_record.h"
#include "platform/platform.h"
#include "platform/program_dirs.h"
#include "toolkit/boxes.h"
#include "toolkit/color_set.h"
#include "toolkit/error_report.h"
#include "toolkit/key_input.h"
#include "toolkit/prompt.h"
#include "toolkit/toolkit_style.h"

namespace harness {

void reset_program_state() {
  // From the top layer down, so nothing is left pointing at what a lower
  // layer has already forgotten.
  lessons::reset_practice_record();
  lessons::reset_on_screen_keyboard();
  lessons::reset_lesson_screen();
  lessons::reset_lesson_random();
  toolkit::reset_key_input();
  toolkit::reset_toolkit_style();
  toolkit::reset_color_set();
  toolkit::reset_boxes();
  toolkit::reset_prompts();
  toolkit::reset_error_reports();
  hebrew::reset_text_state();
  hebrew::reset_screen_font();
  kit::reset();
  platform::reset_program_dirs();
  platform::reset();
}

}  // namespace harness

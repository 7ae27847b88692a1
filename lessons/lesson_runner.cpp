// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/lesson_runner.h"

#include "display/kit.h"
#include "display/text_draw.h"
#include "lessons/keyboard/keyboard_marks.h"
#include "lessons/keyboard/on_screen_keyboard.h"
#include "lessons/lesson_random.h"
#include "lessons/lesson_screen.h"
#include "lessons/practice_record.h"
#include "toolkit/clock.h"
#include "toolkit/key_input.h"

namespace lessons {
namespace {

// Puts the screen and the text state back as the menus expect them.
void clean_up() {
  const int maxx = kit::getmaxx(), maxy = kit::getmaxy();
  kit::setviewport(0, 0, maxx, maxy, true);
  kit::clearviewport();
  hebrew::set_text_scale(0);
  kit::settextstyle(kit::kDefaultFont, 0, 0);
  kit::settextjustify(kit::kLeftText, kit::kTopText);
}

void set_up_frame(const char* esc_line) {
  LessonScreen& screen = lesson_screen;
  screen.line_height = kit::textheight("A");
  screen.line_step = 2 * screen.line_height;
  screen.maxx = kit::getmaxx();
  screen.maxy = kit::getmaxy();
  draw_keyboard(9, screen.keyboard_top, screen.keyboard_bottom, true);
  hebrew::set_text_colors(kLessonTextColor, 0);
  kit::setcolor(kLessonGreyColor);
  kit::outtextxy(0, screen.maxy - screen.line_height, esc_line);
  kit::setcolor(kLessonTextColor);
  seed_random(static_cast<uint32_t>(toolkit::clock_ticks()));
}

}  // namespace

void run_lesson(int n) {
  const DrillActivity drills_of_this_lesson(lesson_activity(n));
  run_lesson_body(lesson_body(n));
}

void run_lesson_body(LessonBody body, const char* esc_line) {
  kit::cleardevice();
  lesson_screen.small_font_size = kit::ega_mode() ? 6 : 7;
  {
    // The landing point: an Esc read anywhere inside the lesson ends up here.
    const toolkit::EscUnwindScope esc_ends_the_lesson(true);
    try {
      set_up_frame(esc_line);
      const KeyboardMarks marks;
      if (body) body();
    } catch (const toolkit::EscUnwind&) {
    }
  }
  clean_up();
}

}  // namespace lessons

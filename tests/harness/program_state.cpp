// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/harness/program_state.h"

#include "display/kit.h"
#include "display/screen_font.h"
#include "display/text_draw.h"
#include "editor/file_chooser.h"
#include "editor/help_viewer.h"
#include "editor/search_pattern.h"
#include "game/game_level.h"
#include "game/letter_invaders.h"
#include "lessons/adaptive/course_target.h"
#include "lessons/lesson_random.h"
#include "lessons/lesson_screen.h"
#include "lessons/on_screen_keyboard.h"
#include "lessons/passages/passage_practice.h"
#include "lessons/practice_record.h"
#include "lessons/typing_clock.h"
#include "lessons/vowel_words.h"
#include "platform/platform.h"
#include "platform/program_dirs.h"
#include "shell/color_sets.h"
#include "shell/fun_and_games.h"
#include "shell/my_progress.h"
#include "shell/program_paths.h"
#include "shell/settings_file.h"
#include "shell/startup.h"
#include "shell/vowel_marks_menu.h"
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
  shell::reset_startup();
  shell::reset_fun_and_games();
  shell::reset_my_progress();
  shell::reset_vowel_marks_menu();
  shell::reset_color_sets();
  shell::reset_program_paths();
  shell::reset_settings_file();
  game::reset_game_level();
  game::reset_letter_invaders();
  editor::reset_file_chooser();
  editor::reset_search_pattern();
  editor::reset_help_viewer();
  lessons::reset_practice_record();
  lessons::reset_course_target();
  lessons::reset_on_screen_keyboard();
  lessons::reset_typing_clock_state();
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

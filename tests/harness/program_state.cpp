// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/harness/program_state.h"

#include "display/kit.h"
#include "display/screen_font.h"
#include "display/text_draw.h"
#include "editor/editor_menu.h"
#include "editor/file_chooser.h"
#include "editor/file_commands.h"
#include "editor/help_viewer.h"
#include "editor/passage_practice.h"
#include "editor/search_pattern.h"
#include "editor/text_buffer.h"
#include "game/game_level.h"
#include "game/letter_invaders.h"
#include "lessons/adaptive/course_target.h"
#include "lessons/lesson4_words.h"
#include "lessons/lesson_random.h"
#include "lessons/lesson_screen.h"
#include "lessons/on_screen_keyboard.h"
#include "lessons/practice_record.h"
#include "lessons/typing_clock.h"
#include "lessons/vowel_words.h"
#include "platform/platform.h"
#include "platform/program_dirs.h"
#include "printing/draft_mode.h"
#include "printing/print_job.h"
#include "printing/printer_choice.h"
#include "printing/printer_port.h"
#include "shell/color_sets.h"
#include "shell/fun_and_games.h"
#include "shell/main_menu.h"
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
  shell::reset_main_menu();
  shell::reset_fun_and_games();
  shell::reset_my_progress();
  shell::reset_vowel_marks_menu();
  shell::reset_color_sets();
  shell::reset_program_paths();
  shell::reset_settings_file();
  game::reset_game_level();
  game::reset_letter_invaders();
  printing::reset_print_job();
  printing::reset_printer_port();
  printing::reset_printer_choice();
  printing::reset_draft_mode();
  editor::reset_editor_menu();
  editor::reset_file_commands();
  editor::reset_file_chooser();
  editor::reset_search_pattern();
  editor::reset_help_viewer();
  editor::reset_passage_practice();
  // Its line records go back to the platform's memory budget.
  editor::reset_text_buffer();
  lessons::reset_practice_record();
  lessons::reset_course_target();
  lessons::reset_on_screen_keyboard();
  lessons::reset_typing_clock_state();
  lessons::reset_lesson_screen();
  lessons::reset_lesson_random();
  lessons::reset_words_lesson();
  lessons::reset_vowel_words();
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

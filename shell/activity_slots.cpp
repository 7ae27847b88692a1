// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/activity_slots.h"

#include "editor/compose_editor.h"
#include "editor/editor_menu.h"
#include "editor/help_viewer.h"
#include "editor/passage_practice.h"
#include "game/letter_invaders.h"
#include "lessons/lesson4_words.h"
#include "lessons/lesson_runner.h"
#include "lessons/vowel_words.h"
#include "printing/print_menu.h"
#include "shell/pointed_text_reader.h"

namespace shell {

toolkit::MenuHandler lesson_handler(int lesson) {
  switch (lesson) {
    case 1:
    case 2:
    case 3:
    case 4:
      // The main menu is drawn again after a lesson, which clears the screen.
      return [lesson] {
        lessons::run_lesson(lesson);
        return toolkit::MenuResult::kRedraw;
      };
    default:
      return {};
  }
}
toolkit::MenuHandler passage_practice_handler() {
  return editor::full_passages;
}
toolkit::MenuHandler editor_handler() {
  return editor::compose_editor;
}
toolkit::MenuHandler game_handler() {
  return game::play_letter_invaders;
}
void fill_lesson_slots() {
  lessons::set_document_practice(editor::practise_document_file);
  lessons::set_pointed_text_reader(read_pointed_lines);
}
void fill_print_slot() {
  editor::print_menu_slot = printing::print_menu;
}

HelpViewer help_viewer() {
  return editor::show_help;
}

}  // namespace shell

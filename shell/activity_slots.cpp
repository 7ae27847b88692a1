// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/activity_slots.h"

#include "editor/compose_editor.h"
#include "editor/help/help_viewer.h"
#include "editor/passages/passages_menu.h"
#include "game/letter_invaders.h"
#include "lessons/lesson_runner.h"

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
toolkit::MenuHandler passage_practice_handler(Session& session) {
  return [&session] { return editor::full_passages(session.editor.help, session.practice); };
}
toolkit::MenuHandler editor_handler(Session& session) {
  return [&session] { return editor::compose_editor(session.editor, session.printer); };
}
toolkit::MenuHandler game_handler(Session& session) {
  return [&session] { return game::play_letter_invaders(session.game); };
}

HelpViewer help_viewer(Session& session) {
  return
      [&session](const char* subject) { return editor::show_help(session.editor.help, subject); };
}

}  // namespace shell

// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/activity_slots.h"

#include "lessons/lesson_runner.h"

namespace shell {
namespace {

// The main menu is drawn again after a lesson, which clears the screen.
int run_lesson_1() {
  lessons::run_lesson(1);
  return 1;
}

}  // namespace

toolkit::MenuHandler lesson_handler(int lesson) {
  switch (lesson) {
    case 1:
      return run_lesson_1;
    default:
      return nullptr;
  }
}
toolkit::MenuHandler passage_practice_handler() {
  return nullptr;
}
toolkit::MenuHandler editor_handler() {
  return nullptr;
}
toolkit::MenuHandler game_handler() {
  return nullptr;
}
HelpViewer help_viewer() {
  return nullptr;
}

}  // namespace shell

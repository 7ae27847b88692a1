// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/activity_slots.h"

namespace shell {

toolkit::MenuHandler lesson_handler(int) {
  return nullptr;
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

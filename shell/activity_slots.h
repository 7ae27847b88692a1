// SPDX-License-Identifier: GPL-2.0-or-later
// The activities that the menus start, each filled in by the module that owns
// it. A slot that is still empty gives an empty handler, which the menus treat
// as an item without a handler.
#pragma once

#include <functional>

#include "toolkit/menu.h"
#include "toolkit/screen_restore.h"

namespace shell {

toolkit::MenuHandler lesson_handler(int lesson);  // lessons 1 to 4
// The slots the lessons offer for activities above them: lesson 4's passage
// practice and the reading of the course's words. Start-up fills them.
void fill_lesson_slots();
// The print item of the editor's menu (and its Ctrl+P): the print menu.
void fill_print_slot();
toolkit::MenuHandler passage_practice_handler();
toolkit::MenuHandler editor_handler();
toolkit::MenuHandler game_handler();
// Shows the help viewer on a subject; empty when there is no help viewer yet.
using HelpViewer = std::function<toolkit::ScreenRestore(const char* subject)>;
HelpViewer help_viewer();

}  // namespace shell

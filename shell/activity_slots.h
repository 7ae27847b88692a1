// SPDX-License-Identifier: GPL-2.0-or-later
// The activities that the menus start, each filled in by the module that owns
// it. A slot that is still empty gives a null handler, which the menus treat
// as an item without a handler.
#pragma once

#include "toolkit/menu.h"

namespace shell {

toolkit::MenuHandler lesson_handler(int lesson);  // lessons 1 to 4
toolkit::MenuHandler passage_practice_handler();
toolkit::MenuHandler editor_handler();
toolkit::MenuHandler game_handler();
// Shows the help viewer on a subject; null when there is no help viewer yet.
using HelpViewer = void (*)(const char* subject, int16_t& restore_failed);
HelpViewer help_viewer();

}  // namespace shell

// SPDX-License-Identifier: GPL-2.0-or-later
// The activities that the menus start, each filled in by the module that owns
// it. A slot that is still empty gives an empty handler, which the menus treat
// as an item without a handler.
#pragma once

#include <functional>

#include "toolkit/menu.h"
#include "toolkit/screen_restore.h"

#include "shell/session.h"

namespace shell {

toolkit::MenuHandler lesson_handler(int lesson);  // lessons 1 to 4
toolkit::MenuHandler passage_practice_handler(Session& session);
toolkit::MenuHandler editor_handler(Session& session);
toolkit::MenuHandler game_handler(Session& session);
// Shows the help viewer on a subject; empty when there is no help viewer yet.
using HelpViewer = std::function<toolkit::ScreenRestore(const char* subject)>;
HelpViewer help_viewer(Session& session);

}  // namespace shell

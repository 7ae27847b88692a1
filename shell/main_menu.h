// SPDX-License-Identifier: GPL-2.0-or-later
// The main menu: eight bilingual items that start the lessons, passage
// practice, the editor and the "Fun and games" submenu, or end the program.
#pragma once

#include "shell/session.h"

namespace shell {

constexpr int kMainMenuItemCount = 8;
constexpr int kFunAndGamesItem = 6;
constexpr int kExitItem = 7;

// Runs the main menu until "Exit" is chosen, or the exit question that Esc
// brings up is answered yes; the session keeps its current item.
void run_main_menu_loop(Session& session);

}  // namespace shell

// SPDX-License-Identifier: GPL-2.0-or-later
// The main menu: eight bilingual items that start the lessons, passage
// practice, the editor and the "Fun and games" submenu, or end the program.
#pragma once

namespace shell {

constexpr int kMainMenuItemCount = 8;
constexpr int kFunAndGamesItem = 6;
constexpr int kExitItem = 7;

// The main menu's current item, 0 to 7; it survives an Esc unwind.
extern int main_menu_item;

// Runs the main menu until "Exit" is chosen, or the exit question that Esc
// brings up is answered yes.
void run_main_menu_loop();

void reset_main_menu();

}  // namespace shell

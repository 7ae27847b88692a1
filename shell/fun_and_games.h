// SPDX-License-Identifier: GPL-2.0-or-later
// The "Fun and games" submenu of the main menu: the colour set, the screen
// font, Letter invaders, the course of the vowel marks, the learner's
// progress and the games help. Each function here is a menu handler.
#pragma once

#include "toolkit/menu.h"

namespace shell {

// Set when the game ran from the submenu; cleared each time the submenu opens.
extern bool game_played;

// The submenu. When the colour set or the font changed, or the game, the
// course or a progress view ran, it clears the screen and closes the main menu, which
// then opens afresh.
toolkit::MenuResult fun_and_games();
// The colour-set menu, each item drawn in its own colours.
toolkit::MenuResult change_color();
// The screen-font menu: block or script letters.
toolkit::MenuResult change_font();
// Letter invaders.
toolkit::MenuResult start_game_item();
// The help page of the games.
toolkit::MenuResult games_help();

void reset_fun_and_games();

}  // namespace shell

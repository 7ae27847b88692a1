// SPDX-License-Identifier: GPL-2.0-or-later
// The "Fun and games" submenu of the main menu: the colour set, the screen
// font, Letter invaders, the course of the vowel marks, the learner's
// progress and the games help. Each function here is a menu handler.
#pragma once

#include "shell/session.h"
#include "toolkit/menu.h"

namespace shell {

// The submenu. When the colour set or the font changed, or the game, the
// course or a progress view ran, it clears the screen and closes the main
// menu, which
// then opens afresh.
toolkit::MenuResult fun_and_games(Session& session);
// The colour-set menu, each item drawn in its own colours.
toolkit::MenuResult change_color(Session& session);
// The screen-font menu: block or script letters.
toolkit::MenuResult change_font();
// Letter invaders; game_played is set when the game ran.
toolkit::MenuResult start_game_item(Session& session, bool& game_played);
// The help page of the games.
toolkit::MenuResult games_help(Session& session);

}  // namespace shell

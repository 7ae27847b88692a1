// SPDX-License-Identifier: GPL-2.0-or-later
// The game and its help page, as items of "Fun and games".
#include "shell/activity_slots.h"
#include "shell/fun_and_games.h"

namespace shell {

toolkit::MenuResult start_game_item(Session& session, bool& game_played) {
  const toolkit::MenuHandler game = game_handler(session);
  if (!game) return toolkit::MenuResult::kStay;
  // The game clears the screen, so the submenu closes onto a clean screen.
  game_played = true;
  return game();
}

toolkit::MenuResult games_help(Session& session) {
  const HelpViewer viewer = help_viewer(session);
  if (!viewer) return toolkit::MenuResult::kStay;
  return viewer("Games") == toolkit::ScreenRestore::kFailed ? toolkit::MenuResult::kRedraw
                                                            : toolkit::MenuResult::kStay;
}

}  // namespace shell

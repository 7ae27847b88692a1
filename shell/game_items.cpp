// SPDX-License-Identifier: GPL-2.0-or-later
// The game and its help page, as items of "Fun and games".
#include <cstdint>

#include "shell/activity_slots.h"
#include "shell/fun_and_games.h"

namespace shell {

int start_game_item() {
  const toolkit::MenuHandler game = game_handler();
  if (!game) return 0;
  // The game clears the screen, so the submenu closes onto a clean screen.
  game_played = true;
  return game();
}

int games_help() {
  const HelpViewer viewer = help_viewer();
  if (!viewer) return 0;
  int16_t restore_failed = 0;
  viewer("Games", restore_failed);
  return restore_failed ? 1 : 0;
}

}  // namespace shell

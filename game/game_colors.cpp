// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/game_colors.h"

namespace game {

// The starting values 2 and 10 are repeated in reset_game_colors, so change both places together.
int game_letter_color = 2;
int game_panel_color = 10;

void set_game_colors(int letter_color, int panel_color) {
  game_letter_color = letter_color;
  game_panel_color = panel_color;
}

void reset_game_colors() {
  set_game_colors(2, 10);
}

}  // namespace game

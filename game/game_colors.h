// SPDX-License-Identifier: GPL-2.0-or-later
// The colours Letter invaders draws its letters and its points panel in,
// taken from the current colour set.
#pragma once

namespace game {

extern int game_letter_color;
extern int game_panel_color;

// Takes the fill and frame colours of a colour set.
void set_game_colors(int letter_color, int panel_color);

void reset_game_colors();

}  // namespace game

// SPDX-License-Identifier: GPL-2.0-or-later
// Letter invaders: the letters of the alphabet stand across the top of the
// screen; one at a time lights up and falls down its column, and the player
// shoots it by typing its key before it lands. Landed letters stack up, and
// the game is over when a column is full or at Esc.
#pragma once

#include <cstdint>

#include "toolkit/menu.h"

namespace game {

// Asks the difficulty level and plays; a menu handler. After a game, which
// leaves the screen cleared, the menu is to be drawn again; without a valid
// level the game returns at once, asking for a redraw only when the level
// dialog could not put back the screen under it.
toolkit::MenuResult play_letter_invaders();

// A letter from 0 to 26 other than the previous one, across games too.
int random_letter();

// The score of the game being played, or of the last one.
int32_t game_score();

// Forgets the last random letter and the score (tests).
void reset_letter_invaders();

}  // namespace game

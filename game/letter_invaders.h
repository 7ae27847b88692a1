// SPDX-License-Identifier: GPL-2.0-or-later
// Letter invaders: the letters of the alphabet stand across the top of the
// screen; one at a time lights up and falls down its column, and the player
// shoots it by typing its key before it lands. Landed letters stack up, and
// the game is over when a column is full or at Esc.
#pragma once

#include <cstdint>

#include "game/game_level.h"
#include "toolkit/menu.h"

namespace game {

// What the game keeps from one game to the next, for the whole run.
struct GameMemory {
  // The level the question offers; a setting.
  int16_t level = kDefaultGameLevel;
  // The letter that fell last, from 0 to 26; -1 before the first.
  int last_letter = -1;
  // The score of the game being played, or of the last one.
  int32_t score = 0;
};

// Asks the difficulty level and plays; a menu handler. After a game, which
// leaves the screen cleared, the menu is to be drawn again; without a valid
// level the game returns at once, asking for a redraw only when the level
// dialog could not put back the screen under it.
toolkit::MenuResult play_letter_invaders(GameMemory& memory);

// A letter from 0 to 26 other than the one that fell last, across games too.
int random_letter(GameMemory& memory);

}  // namespace game

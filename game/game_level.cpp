// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/game_level.h"

namespace game {

int16_t game_level = kDefaultGameLevel;

void reset_game_level() {
  game_level = kDefaultGameLevel;
}

}  // namespace game

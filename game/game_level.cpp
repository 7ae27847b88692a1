// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/game_level.h"

namespace game {

int delay_for_level(int level) {
  // Entry 0 is padding so the level is the index: level 3 gives 15.
  static constexpr int kDelayMs[kHighestGameLevel + 1] = {0, 40, 25, 15, 12, 10, 8, 6, 4, 2, 0};
  if (level < kLowestGameLevel || level > kHighestGameLevel) return 0;
  return kDelayMs[level];
}

}  // namespace game

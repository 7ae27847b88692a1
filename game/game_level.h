// SPDX-License-Identifier: GPL-2.0-or-later
// The difficulty of Letter invaders, 1 (slowest) to 10 (fastest), kept
// between runs in the settings file.
#pragma once

#include <cstdint>

namespace game {

constexpr int16_t kLowestGameLevel = 1;
constexpr int16_t kHighestGameLevel = 10;
constexpr int16_t kDefaultGameLevel = 3;

// The milliseconds a falling letter waits after every second pixel row at
// a level from 1 to 10: none at level 10.
int delay_for_level(int level);

}  // namespace game

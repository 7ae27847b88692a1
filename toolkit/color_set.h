// SPDX-License-Identifier: GPL-2.0-or-later
// The colour set in use: four colours that menus, dialogs, the on-screen
// keyboard, the lessons and the game read where they draw. The shell chooses
// the set; nothing else keeps a copy of its colours.
#pragma once

#include <cstdint>

namespace toolkit {

struct ColorSet {
  uint8_t fill = 2;
  uint8_t frame = 10;
  uint8_t highlight = 12;
  uint8_t label = 14;

  bool operator==(const ColorSet&) const = default;
};

const ColorSet& color_set();
void use_color_set(const ColorSet& set);

void reset_color_set();

}  // namespace toolkit

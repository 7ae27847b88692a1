// SPDX-License-Identifier: GPL-2.0-or-later
// The colours Letter invaders draws its letters and its points panel in:
// the colour set's fill and frame colours.
#pragma once

#include "toolkit/color_set.h"

namespace game {

inline int game_letter_color() {
  return toolkit::color_set().fill;
}
inline int game_panel_color() {
  return toolkit::color_set().frame;
}

}  // namespace game

// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/color_sets.h"

#include "game/game_colors.h"
#include "lessons/keyboard_colors.h"
#include "lessons/lesson_color.h"
#include "toolkit/toolkit_style.h"

namespace shell {

const uint8_t color_sets[kColorSetCount][4] = {
    {2, 10, 12, 14},  // green
    {1, 9, 13, 11},   // blue
    {3, 11, 12, 14},  // cyan
    {4, 12, 14, 7},   // red
    {5, 13, 11, 14},  // magenta
    {8, 14, 13, 14},  // grey
};

int color_set_index = 0;

void apply_color_set(int index) {
  if (index < 0 || index >= kColorSetCount) index = 0;
  color_set_index = index;
  const uint8_t* set = color_sets[index];
  const int fill = set[0], frame = set[1], highlight = set[2], label = set[3];
  lessons::set_keyboard_colors(fill, frame, highlight, label);
  toolkit::set_toolkit_colors(fill, frame, highlight, label);
  game::set_game_colors(fill, frame);
  lessons::set_lesson_color(frame);
}

void reset_color_sets() {
  color_set_index = 0;
}

}  // namespace shell

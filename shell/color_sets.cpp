// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/color_sets.h"

namespace shell {

// Holds the colour sets and the index of the one in use. Row order must match the change_color
// menu, whose item number is passed straight to apply_color_set.
const toolkit::ColorSet color_sets[kColorSetCount] = {
    {2, 10, 12, 14},  // green
    {1, 9, 13, 11},   // blue
    {3, 11, 12, 14},  // cyan
    {4, 12, 14, 7},   // red
    {5, 13, 11, 14},  // magenta
    {8, 14, 13, 14},  // grey
};

int apply_color_set(int index) {
  if (index < 0 || index >= kColorSetCount) index = 0;
  toolkit::use_color_set(color_sets[index]);
  return index;
}

}  // namespace shell

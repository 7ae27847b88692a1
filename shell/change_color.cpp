// SPDX-License-Identifier: GPL-2.0-or-later
// The colour-set menu of "Fun and games".
#include <cstdint>

#include "shell/color_sets.h"
#include "shell/fun_and_games.h"
#include "toolkit/menu.h"
#include "toolkit/toolkit_style.h"

namespace shell {

namespace {

const char* const kEnglish[kColorSetCount] = {"Green", "Blue", "Cyan", "Red", "Magenta", "Gray"};
const char* const kHebrew[kColorSetCount] = {"hrue", "fjuk", ",fk,", "tsuo", "xduk", "tpur"};
const char* const kVowelRows[kColorSetCount] = {
    "\x9C \xA8", "\x9D \xA8", "\xA5\xA0\xA2", "\x9C \xA8", "\x9C \xA8", "\x9C \xA8",
};

}  // namespace

int change_color() {
  int16_t restore_failed = 0;
  // Each button is drawn in its own set, and the current one blinks.
  const int chosen = toolkit::run_menu(color_set_index, kColorSetCount, kEnglish, kHebrew,
                                       kVowelRows, &color_sets[0][0], nullptr, 2, restore_failed);
  if (chosen < 0) {
    // The menu leaves the toolkit in the colours of the last button it
    // showed; after Esc the current set comes back.
    const uint8_t* set = color_sets[color_set_index];
    toolkit::set_toolkit_colors(set[0], set[1], set[2], set[3]);
  }
  if (chosen < 0 || chosen == color_set_index) return restore_failed ? 1 : 0;
  apply_color_set(chosen);
  return 2;
}

}  // namespace shell

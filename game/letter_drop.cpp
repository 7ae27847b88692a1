// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/letter_drop.h"

#include "display/kit.h"
#include "display/row_band.h"
#include "platform/platform.h"
#include "toolkit/key_input.h"

namespace game {

void drop_letter_block(int x1, int y1, int x2, int y2, int& steps, int delay_ms) {
  if (x1 >= x2 || y1 >= y2) return;
  const int left = x1 / 8 * 8, right = (x2 + 7) / 8 * 8 + 7;
  const int rows = y2 - y1 + 1;
  // The block's top row is blank, so the path behind the letter stays blank.
  while (steps > 0) {
    --steps;
    kit::move_row_band(left, y2 - rows + 1, right, y2, 1);
    ++y2;
    if (toolkit::key_available()) return;
    // Each step takes the time of a key check, as on the virtual clock, and
    // every other step the level's delay too; a key cuts both short.
    platform::wait_for_input();
    if (steps % 2 != 0 && delay_ms > 0) platform::delay_until_key_ms(delay_ms);
  }
}

}  // namespace game

// SPDX-License-Identifier: GPL-2.0-or-later
// The screen-font menu of "Fun and games".
#include <cstdint>

#include "display/screen_font.h"
#include "shell/fun_and_games.h"
#include "toolkit/menu.h"

namespace shell {

namespace {

constexpr int kItemCount = 2;
const char* const kEnglish[kItemCount] = {"Block letters", "Script letters"};
const char* const kHebrew[kItemCount] = {"spux", "f,c"};
const char* const kVowelRows[kItemCount] = {"\xA5 \x01", "\xA5\x9C"};

}  // namespace

int change_font() {
  const int current = hebrew::script_font_current() ? 1 : 0;
  int16_t restore_failed = 0;
  const int chosen = toolkit::run_menu(current, kItemCount, kEnglish, kHebrew, kVowelRows, nullptr,
                                       nullptr, 2, restore_failed);
  if ((chosen == 0 || chosen == 1) && chosen != current) {
    hebrew::select_screen_font(chosen == 0 ? &hebrew::block_font : &hebrew::script_font);
    return 2;
  }
  return restore_failed ? 1 : 0;
}

}  // namespace shell

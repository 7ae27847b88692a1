// SPDX-License-Identifier: GPL-2.0-or-later
// The screen-font menu of "Fun and games".
#include "display/screen_font.h"
#include "shell/fun_and_games.h"
#include "toolkit/menu.h"

namespace shell {

namespace {

// Lets the user switch between the block and script screen fonts. The item order is fixed by
// change_font, which treats item 0 as block and item 1 as script both when marking the current
// font and when selecting one.
const toolkit::MenuItem kItems[] = {
    {.english = "Block letters", .hebrew = "spux", .vowel_row = "\xA5 \x01"},
    {.english = "Script letters", .hebrew = "f,c", .vowel_row = "\xA5\x9C"},
};

}  // namespace

toolkit::MenuResult change_font() {
  const int current = hebrew::script_font_current() ? 1 : 0;
  const toolkit::MenuChoice choice = toolkit::run_menu(kItems, current, toolkit::SaveMode::kAlways);
  // Choosing the font already in use counts as no change, so it ends like Esc and the menu isn't
  // closed.
  if (!choice.escaped() && choice.item != current) {
    hebrew::select_screen_font(choice.item == 0 ? &hebrew::block_font : &hebrew::script_font);
    return toolkit::MenuResult::kClose;
  }
  return choice.restore == toolkit::ScreenRestore::kFailed ? toolkit::MenuResult::kRedraw
                                                           : toolkit::MenuResult::kStay;
}

}  // namespace shell

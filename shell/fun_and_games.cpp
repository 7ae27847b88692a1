// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/fun_and_games.h"

#include <cstdint>

#include "display/kit.h"
#include "display/screen_font.h"
#include "shell/activity_slots.h"
#include "shell/color_sets.h"
#include "toolkit/menu.h"

namespace shell {

bool game_played = false;

namespace {

constexpr int kItemCount = 5;

const char* const kEnglish[kItemCount] = {"Change color", "Change font", "Letter invaders", "Help",
                                          "Main menu"};

// Hebrew labels as key strings; the precomposed letters are written into them
// each time the submenu opens.
char hebrew_0[] = "abuh mcg";
char hebrew_1[] = "xud tu,hu,";
char hebrew_2[] = "pkha, vtu,hu,";
char hebrew_3[] = "gzrv";
char hebrew_4[] = "<prhy rtah";
const char* const kHebrew[kItemCount] = {hebrew_0, hebrew_1, hebrew_2, hebrew_3, hebrew_4};

const char* const kVowelRows[kItemCount] = {
    "\xA6\x01\x01  \xA2\x9C", " \x01   \xA8\xA6\x01\xA8", "\xA5\xA6 \x9E  \x9C \xA8\xA6\x01\xA8 ",
    "\xA2\xA4\x9C",           "\x9F\xA4\xA6   \x9C \xA6",
};

// Shin with the right dot.
constexpr char kShinRightDot = static_cast<char>(181);

void write_precomposed() {
  hebrew_0[0] = kShinRightDot;
  hebrew_2[3] = kShinRightDot;
  hebrew_4[8] = kShinRightDot;
}

}  // namespace

int fun_and_games() {
  const int color_before = color_set_index;
  const hebrew::ScreenFont* font_before = hebrew::current_screen_font();
  write_precomposed();
  game_played = false;
  // An activity whose slot is still empty is an item without a handler.
  const toolkit::MenuHandler handlers[kItemCount] = {
      change_color,
      change_font,
      game_handler() ? start_game_item : nullptr,
      help_viewer() ? games_help : nullptr,
      nullptr,
  };
  int16_t restore_failed = 0;
  toolkit::run_menu(0, kItemCount, kEnglish, kHebrew, kVowelRows, nullptr, handlers, 1,
                    restore_failed);
  if (color_set_index == color_before && hebrew::current_screen_font() == font_before &&
      !game_played) {
    return restore_failed ? 1 : 0;
  }
  // The main menu closes and opens again on a clean screen, in the new
  // colours or font.
  kit::cleardevice();
  return 2;
}

void reset_fun_and_games() {
  game_played = false;
}

}  // namespace shell

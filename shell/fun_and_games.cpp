// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/fun_and_games.h"

#include "display/display_codes.h"
#include "display/kit.h"
#include "display/screen_font.h"
#include "shell/activity_slots.h"
#include "shell/color_sets.h"
#include "shell/my_progress.h"
#include "shell/vowel_marks_menu.h"

namespace shell {

namespace {

using display_code::kShinRightDot;

constexpr int kItemCount = 7;

const toolkit::MenuItem kItems[kItemCount] = {
    {.english = "Change color",
     .hebrew = "abuh mcg",
     .vowel_row = "\xA6\x01\x01  \xA2\x9C",
     .precomposed = {{0, kShinRightDot}}},
    {.english = "Change font", .hebrew = "xud tu,hu,", .vowel_row = " \x01   \xA8\xA6\x01\xA8"},
    {.english = "Letter invaders",
     .hebrew = "pkha, vtu,hu,",
     .vowel_row = "\xA5\xA6 \x9E  \x9C \xA8\xA6\x01\xA8 ",
     .precomposed = {{3, kShinRightDot}}},
    {.english = "Vowel marks", .hebrew = "beus", .vowel_row = "\xA6\x01\x01 "},
    {.english = "My progress",
     .hebrew = "vv,esnu, akh",
     .vowel_row = "\x9E\xA6\xA4\x9E\xA5 \x01  \xA2\xA7",
     .precomposed = {{9, kShinRightDot}}},
    {.english = "Help", .hebrew = "gzrv", .vowel_row = "\xA2\xA4\x9C"},
    {.english = "Main menu",
     .hebrew = "<prhy rtah",
     .vowel_row = "\x9F\xA4\xA6   \x9C \xA6",
     .precomposed = {{8, kShinRightDot}}},
};

}  // namespace

toolkit::MenuResult fun_and_games(Session& session) {
  const int color_before = session.color_set;
  const hebrew::ScreenFont* font_before = hebrew::current_screen_font();
  bool game_played = false;
  bool progress_shown = false;
  bool vowel_course_run = false;
  // An activity whose slot is still empty is an item without a handler.
  toolkit::MenuItem items[kItemCount] = {kItems[0], kItems[1], kItems[2], kItems[3],
                                         kItems[4], kItems[5], kItems[6]};
  items[0].handler = [&session] { return change_color(session); };
  items[1].handler = change_font;
  if (game_handler(session)) {
    items[2].handler = [&session, &game_played] { return start_game_item(session, game_played); };
  }
  items[3].handler = [&vowel_course_run] { return vowel_marks(vowel_course_run); };
  items[4].handler = [&session, &progress_shown] { return my_progress(session, progress_shown); };
  if (help_viewer(session)) items[5].handler = [&session] { return games_help(session); };
  const toolkit::MenuChoice choice =
      toolkit::run_menu(items, 0, toolkit::SaveMode::kWhenMemoryAllows);
  if (session.color_set == color_before && hebrew::current_screen_font() == font_before &&
      !game_played && !progress_shown && !vowel_course_run) {
    return choice.restore == toolkit::ScreenRestore::kFailed ? toolkit::MenuResult::kRedraw
                                                             : toolkit::MenuResult::kStay;
  }
  // The main menu closes and opens again on a clean screen, in the new
  // colours or font.
  kit::cleardevice();
  return toolkit::MenuResult::kClose;
}

}  // namespace shell

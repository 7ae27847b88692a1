// SPDX-License-Identifier: GPL-2.0-or-later
// The colour-set menu of "Fun and games".
#include "shell/color_sets.h"
#include "shell/fun_and_games.h"
#include "toolkit/menu.h"

namespace shell {

namespace {

// Each button is drawn in its own set, and the current one blinks.
const toolkit::MenuItem kItems[kColorSetCount] = {
    {.english = "Green", .hebrew = "hrue", .vowel_row = "\x9C \xA8", .colors = &color_sets[0]},
    {.english = "Blue", .hebrew = "fjuk", .vowel_row = "\x9D \xA8", .colors = &color_sets[1]},
    {.english = "Cyan", .hebrew = ",fk,", .vowel_row = "\xA5\xA0\xA2", .colors = &color_sets[2]},
    {.english = "Red", .hebrew = "tsuo", .vowel_row = "\x9C \xA8", .colors = &color_sets[3]},
    {.english = "Magenta", .hebrew = "xduk", .vowel_row = "\x9C \xA8", .colors = &color_sets[4]},
    {.english = "Gray", .hebrew = "tpur", .vowel_row = "\x9C \xA8", .colors = &color_sets[5]},
};

}  // namespace

toolkit::MenuResult change_color(Session& session) {
  const toolkit::MenuChoice choice =
      toolkit::run_menu(kItems, session.color_set, toolkit::SaveMode::kAlways);
  if (choice.escaped() || choice.item == session.color_set) {
    return choice.restore == toolkit::ScreenRestore::kFailed ? toolkit::MenuResult::kRedraw
                                                             : toolkit::MenuResult::kStay;
  }
  session.color_set = apply_color_set(choice.item);
  return toolkit::MenuResult::kClose;
}

}  // namespace shell

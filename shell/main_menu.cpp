// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/main_menu.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "display/display_codes.h"
#include "shell/activity_slots.h"
#include "shell/fun_and_games.h"
#include "toolkit/menu.h"
#include "toolkit/prompt.h"

namespace shell {

namespace {

using display_code::kKaphSofitQamats;
using display_code::kShinLeftDot;
using display_code::kShinRightDot;

// The labels; the handlers are filled from the activity slots each time the
// menu opens.
const toolkit::MenuItem kItems[kMainMenuItemCount] = {
    {.english = "The Hebrew Aleph Beth",
     .hebrew = "agur tw",
     .vowel_row = "\xA6 \x01",
     .precomposed = {{0, kShinRightDot}}},
    {.english = "Horizontal combinations",
     .hebrew = "agur cw",
     .vowel_row = "\xA6 \x01",
     .precomposed = {{0, kShinRightDot}}},
    {.english = "Diagonal combinations",
     .hebrew = "agur dw",
     .vowel_row = "\xA6 \x01",
     .precomposed = {{0, kShinRightDot}}},
    {.english = "Words repetition",
     .hebrew = "agur sw",
     .vowel_row = "\xA6 \x01",
     .precomposed = {{0, kShinRightDot}}},
    {.english = "Full passages",
     .hebrew = "agur vw",
     .vowel_row = "\xA6 \x01",
     .precomposed = {{0, kShinRightDot}}},
    {.english = "Compose your own",
     .hebrew = "jcr cgmnl",
     .vowel_row = "\x9E\xA1  \xA5\x9E\xA4\xA4",
     .precomposed = {{8, kKaphSofitQamats}}},
    {.english = "Fun and games",
     .hebrew = "fh; unajeho",
     .vowel_row = "\xA1   \x01\xA6\xA4\xAE\xA6",
     .precomposed = {{6, kShinLeftDot}}},
    {.english = "Exit", .hebrew = "hmhtv", .vowel_row = "\xA4\xA6 \x9C"},
};

// The answer to the exit question: one character and its terminator.
constexpr int kExitAnswerLength = 2;

// Asks whether to end the program; true for an answer beginning with Y.
bool exit_confirmed() {
  char answer[kExitAnswerLength] = {'Y', 0};
  toolkit::prompt_answer("Do you want to exit Keyboard Kaviron (Y/N)? ", answer, kExitAnswerLength);
  return std::toupper(static_cast<unsigned char>(answer[0])) == 'Y';
}

}  // namespace

void run_main_menu_loop(Session& session) {
  for (;;) {
    // The slots are read each time the menu opens, so an activity is offered
    // as soon as its slot is filled.
    toolkit::MenuItem items[kMainMenuItemCount];
    std::copy(std::begin(kItems), std::end(kItems), items);
    for (int lesson = 1; lesson <= 4; ++lesson) items[lesson - 1].handler = lesson_handler(lesson);
    items[4].handler = passage_practice_handler(session);
    items[5].handler = editor_handler(session);
    items[kFunAndGamesItem].handler = [&session] { return fun_and_games(session); };
    const toolkit::MenuChoice choice =
        toolkit::run_menu(items, session.main_menu_item, toolkit::SaveMode::kNone);
    if (!choice.escaped()) {
      session.main_menu_item = choice.item;
      if (choice.item == kExitItem) return;
    } else if (exit_confirmed()) {
      session.main_menu_item = kExitItem;
      return;
    }
  }
}

}  // namespace shell

// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/main_menu.h"

#include <cctype>
#include <cstdint>

#include "shell/activity_slots.h"
#include "shell/fun_and_games.h"
#include "toolkit/menu.h"
#include "toolkit/prompt.h"

namespace shell {

int main_menu_item = 0;

namespace {

const char* const kEnglish[kMainMenuItemCount] = {
    "The Hebrew Aleph Beth", "Horizontal combinations", "Diagonal combinations", "Words repetition",
    "Full passages",         "Compose your own",        "Fun and games",         "Exit",
};

// Hebrew labels as key strings; the precomposed letters are written into them
// by write_main_menu_precomposed.
char hebrew_0[] = "agur tw";
char hebrew_1[] = "agur cw";
char hebrew_2[] = "agur dw";
char hebrew_3[] = "agur sw";
char hebrew_4[] = "agur vw";
char hebrew_5[] = "jcr cgmnl";
char hebrew_6[] = "fh; unajeho";
char hebrew_7[] = "hmhtv";
const char* const kHebrew[kMainMenuItemCount] = {hebrew_0, hebrew_1, hebrew_2, hebrew_3,
                                                 hebrew_4, hebrew_5, hebrew_6, hebrew_7};

const char* const kVowelRows[kMainMenuItemCount] = {
    "\xA6 \x01",
    "\xA6 \x01",
    "\xA6 \x01",
    "\xA6 \x01",
    "\xA6 \x01",
    "\x9E\xA1  \xA5\x9E\xA4\xA4",
    "\xA1   \x01\xA6\xA4\xAE\xA6",
    "\xA4\xA6 \x9C",
};

// Shin with the right dot, Shin with the left dot, Kaph Sofit with qamats.
constexpr char kShinRightDot = static_cast<char>(181);
constexpr char kShinLeftDot = static_cast<char>(182);
constexpr char kKaphSofitQamats = static_cast<char>(184);

// The answer to the exit question: one character and its terminator.
constexpr int kExitAnswerLength = 2;

// Asks whether to end the program; true for an answer beginning with Y.
bool exit_confirmed() {
  char answer[kExitAnswerLength] = {'Y', 0};
  int16_t restore_failed = 0;
  toolkit::prompt_answer("Do you want to exit Keyboard Kaviron (Y/N)? ", answer, kExitAnswerLength,
                         restore_failed);
  return std::toupper(static_cast<unsigned char>(answer[0])) == 'Y';
}

}  // namespace

void write_main_menu_precomposed() {
  hebrew_0[0] = kShinRightDot;
  hebrew_1[0] = kShinRightDot;
  hebrew_2[0] = kShinRightDot;
  hebrew_3[0] = kShinRightDot;
  hebrew_4[0] = kShinRightDot;
  hebrew_5[8] = kKaphSofitQamats;
  hebrew_6[6] = kShinLeftDot;
}

void run_main_menu_loop() {
  // The slots are read each time the menu opens, so an activity is offered
  // as soon as its slot is filled.
  for (;;) {
    const toolkit::MenuHandler handlers[kMainMenuItemCount] = {
        lesson_handler(1),          lesson_handler(2), lesson_handler(3), lesson_handler(4),
        passage_practice_handler(), editor_handler(),  fun_and_games,     nullptr,
    };
    int16_t restore_failed = 0;
    const int item = toolkit::run_menu(main_menu_item, kMainMenuItemCount, kEnglish, kHebrew,
                                       kVowelRows, nullptr, handlers, 0, restore_failed);
    if (item >= 0) {
      main_menu_item = item;
      if (item == kExitItem) return;
    } else if (exit_confirmed()) {
      main_menu_item = kExitItem;
      return;
    }
  }
}

void reset_main_menu() {
  main_menu_item = 0;
}

}  // namespace shell

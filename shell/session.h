// SPDX-License-Identifier: GPL-2.0-or-later
// What the program keeps for its whole run: made when it starts and handed
// down to the activities that use a part of it, instead of each part living
// in a variable of its own. The settings among it are read at the start and
// written at the end (shell/settings_file.h).
#pragma once

#include "document/text_line.h"
#include "lessons/passages/passage_practice.h"
#include "printing/printer_choice.h"

namespace shell {

struct Session {
  // The printer model, its port and the print quality: a setting.
  printing::PrinterChoice printer;
  // What the editor's cut keys keep from one use of the editor to the next.
  doc::TextLine cut_line = {};
  // The main menu's current item, 0 to 7; it survives an Esc unwind.
  int main_menu_item = 0;
  // Whether passage practice asks the vowel marks too: a setting.
  lessons::PracticeChoices practice;
};

}  // namespace shell

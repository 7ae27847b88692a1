// SPDX-License-Identifier: GPL-2.0-or-later
// What the program keeps for its whole run: made when it starts and handed
// down to the activities that use a part of it, instead of each part living
// in a variable of its own. The settings among it are read at the start and
// written at the end (shell/settings_file.h).
#pragma once

#include <string>

#include "editor/editor_session.h"
#include "game/letter_invaders.h"
#include "lessons/adaptive/course_target.h"
#include "lessons/passages/passage_practice.h"
#include "printing/printer_choice.h"

namespace shell {

// What start-up found of the settings file. A file that is there but could
// not be read is never written over: the user's settings in it would be
// lost to the defaults. One that would be written as it was read is left
// alone, which spares the disk a flush at every exit.
struct SettingsFileAtStart {
  enum class Found { kMissing, kRead, kUnreadable };
  Found found = Found::kMissing;
  std::string path;  // where it was read from
  std::string text;  // what it held, when it was read
};

struct Session {
  // The printer model, its port and the print quality: a setting.
  printing::PrinterChoice printer;
  // What the editor keeps between its runs; its search pattern is a setting.
  editor::EditorMemory editor;
  // What the game keeps between games; its level is a setting.
  game::GameMemory game;
  // The adaptive course's target speed in words a minute: a setting.
  int course_target_wpm = lessons::kDefaultTargetWpm;
  // The colour set in use, 0 to kColorSetCount - 1: a setting.
  int color_set = 0;
  // The main menu's current item, 0 to 7; it survives an Esc unwind.
  int main_menu_item = 0;
  // Whether passage practice asks the vowel marks too: a setting.
  lessons::PracticeChoices practice;
  SettingsFileAtStart settings_file;
};

}  // namespace shell

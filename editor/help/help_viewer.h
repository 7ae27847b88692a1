// SPDX-License-Identifier: GPL-2.0-or-later
// The help viewer: a framed window in the middle of the screen that shows
// the help file from the topic of a subject and scrolls through the whole
// file with the arrow and page keys until Esc.
#pragma once

#include "editor/help/help_line.h"
#include "toolkit/menu.h"
#include "toolkit/screen_restore.h"

namespace editor {

// A typed help subject and its terminator.
constexpr int kHelpSubjectBytes = 20;

// What help keeps from one opening to the next, for the whole run.
struct HelpMemory {
  // The colour the text starts in: the one in force at the end of the line
  // drawn last.
  int text_color = kHelpStartColor;
  // The editor's menu of subjects: the item chosen last, and the subject
  // typed last.
  int last_item = 0;
  char typed_subject[kHelpSubjectBytes] = {};
};

// Shows help on subject until Esc; kFailed when the screen under the window
// could not be saved (it is then cleared, and the caller draws it again).
toolkit::ScreenRestore show_help(HelpMemory& memory, const char* subject);

// The editor menu's "Help": a menu of subjects, or one typed in; the menu
// it was opened from is drawn again when a screen could not be put back.
toolkit::MenuResult help_subjects_menu(HelpMemory& memory);

}  // namespace editor

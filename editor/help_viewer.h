// SPDX-License-Identifier: GPL-2.0-or-later
// The help viewer: a framed window in the middle of the screen that shows
// the help file from the topic of a subject and scrolls through the whole
// file with the arrow and page keys until Esc.
#pragma once

#include "toolkit/menu.h"
#include "toolkit/screen_restore.h"

namespace editor {

// Shows help on subject until Esc; kFailed when the screen under the window
// could not be saved (it is then cleared, and the caller draws it again).
toolkit::ScreenRestore show_help(const char* subject);

// The editor menu's "Help": a menu of subjects, or one typed in; the menu
// it was opened from is drawn again when a screen could not be put back.
toolkit::MenuResult help_subjects_menu();

// Forgets the colour help text carries over, the subject chosen last and
// the subject typed last (tests).
void reset_help_viewer();

}  // namespace editor

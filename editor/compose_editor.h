// SPDX-License-Identifier: GPL-2.0-or-later
// "Compose your own": the full-screen editor of Hebrew text with vowel
// marks, right to left above the on-screen keyboard.
#pragma once

#include <string>

#include "toolkit/menu.h"

namespace editor {

// The hint shown above the keyboard until a key is pressed.
constexpr const char* kEditorHint = "For menu - press Esc (or F10)";
// Under it while the document is empty: the keys that add the marks.
constexpr const char* kMarkKeysHint = "Vowel marks: F1 to F9, or Alt+A E I O U = D H 0";

// The main menu's handler: runs the editor until "Main menu" is chosen in
// its menu, then empties the buffer and clears the screen (the main menu is
// drawn again). A closed window with unsaved changes is asked about first.
toolkit::MenuResult compose_editor();

// With open_menu, runs the editor's menu; false when the editor is to be
// left. Without it, draws the whole screen again. Either way the screen is
// brought up to date and the hint shown again.
bool editor_menu_command(bool open_menu);

// A short message of what a command just did ("Saved LETTER.KAV", "Printed
// to ~/Documents/LETTER.pdf"), shown in the hint's place when the editor
// shows its hint next, then emptied.
extern std::string hint_note;

// Shows the hint (with the mark keys under it while the document is empty),
// or in its place the note of a command just done.
void show_editor_hint();

}  // namespace editor

// SPDX-License-Identifier: GPL-2.0-or-later
// "Compose your own": the full-screen editor of Hebrew text with vowel
// marks, right to left above the on-screen keyboard.
#pragma once

#include "toolkit/menu.h"

namespace editor {

// The hint shown above the keyboard until a key is pressed.
constexpr const char* kEditorHint = "For menu - press Esc (or F10)";
// Under it while the document is empty: the keys that add the marks.
constexpr const char* kMarkKeysHint = "Vowel marks: F1 to F9, or Alt+A E I O U = D H 0";
// The hint above the keyboard, with the mark keys under it while the
// document is empty, until a key is waiting.
void show_editor_hint();

// The main menu's handler: runs the editor until "Main menu" is chosen in
// its menu, then empties the buffer and clears the screen (the main menu is
// drawn again). A closed window with unsaved changes is asked about first.
toolkit::MenuResult compose_editor();

// With open_menu, runs the editor's menu; false when the editor is to be
// left. Without it, draws the whole screen again. Either way the screen is
// brought up to date and the hint shown again.
bool editor_menu_command(bool open_menu);

}  // namespace editor

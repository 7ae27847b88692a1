// SPDX-License-Identifier: GPL-2.0-or-later
// "Compose your own": the full-screen editor of Hebrew text with vowel
// marks, right to left above the on-screen keyboard.
#pragma once

#include "document/text_line.h"
#include "editor/editor_session.h"
#include "printing/printer_choice.h"
#include "toolkit/menu.h"

namespace editor {

// The hint shown above the keyboard until a key is pressed.
constexpr const char* kEditorHint = "For menu - press Esc (or F10)";
// Under it while the document is empty: the keys that add the marks.
constexpr const char* kMarkKeysHint = "Vowel marks: F1 to F9, or Alt+A E I O U = D H 0";

// The main menu's handler: runs the editor on a new document until "Main
// menu" is chosen in its menu, then clears the screen (the main menu is
// drawn again). A closed window with unsaved changes is asked about first.
// cut_line is what the editor's cut keys keep between its runs; printer is
// the printer the print menu prints on and lets the user choose.
toolkit::MenuResult compose_editor(doc::TextLine& cut_line, printing::PrinterChoice& printer);

// With open_menu, runs the editor's menu; false when the editor is to be
// left. Without it, draws the whole screen again. Either way the screen is
// brought up to date and the hint shown again.
bool editor_menu_command(EditorSession& session, bool open_menu);

// Shows the hint (with the mark keys under it while the document is empty),
// or in its place the session's note of a command just done, which is then
// emptied.
void show_editor_hint(EditorSession& session);

}  // namespace editor

// SPDX-License-Identifier: GPL-2.0-or-later
// "Compose your own": the full-screen editor of Hebrew text with vowel
// marks, right to left above the on-screen keyboard.
#pragma once

#include "editor/editor_session.h"
#include "printing/printer_choice.h"
#include "toolkit/menu.h"

namespace editor {

// The main menu's handler: runs the editor on a new document until "Main
// menu" is chosen in its menu, then clears the screen (the main menu is
// drawn again). A closed window with unsaved changes is asked about first.
// `kept` is what the editor keeps between its runs; printer is the printer
// the print menu prints on and lets the user choose.
toolkit::MenuResult compose_editor(EditorMemory& kept, printing::PrinterChoice& printer);

}  // namespace editor

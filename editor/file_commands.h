// SPDX-License-Identifier: GPL-2.0-or-later
// The commands of the File menu. Each is a menu handler: it stays in the
// menu (redrawing it when a dialog could not put back the screen under it)
// or closes it when it has done its work.
#pragma once

#include "toolkit/menu.h"

namespace editor {

// Set when a command changed the document; the editor draws its text area
// again when its menu closes.
extern bool text_redraw_pending;

toolkit::MenuResult open_command();
toolkit::MenuResult new_command();
// Also Ctrl-S, and the editor's question when it is left.
toolkit::MenuResult save_command();
toolkit::MenuResult save_as_command();
toolkit::MenuResult change_directory_command();

void reset_file_commands();

}  // namespace editor

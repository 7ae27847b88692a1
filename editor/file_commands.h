// SPDX-License-Identifier: GPL-2.0-or-later
// The commands of the File menu. Each is a menu handler: it stays in the
// menu (redrawing it when a dialog could not put back the screen under it)
// or closes it when it has done its work.
#pragma once

#include "editor/editor_session.h"
#include "toolkit/menu.h"

namespace editor {

// A command that changed the document sets the session's text_redraw_pending.
toolkit::MenuResult open_command(EditorSession& session);
toolkit::MenuResult new_command(EditorSession& session);
// Also Ctrl-S, and the editor's question when it is left.
toolkit::MenuResult save_command(EditorSession& session);
toolkit::MenuResult save_as_command(EditorSession& session);
toolkit::MenuResult change_directory_command();

}  // namespace editor

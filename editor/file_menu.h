// SPDX-License-Identifier: GPL-2.0-or-later
// The File menu of the editor: Open, New, Save, Save as..., Change directory
// and Previous menu.
#pragma once

#include "editor/editor_session.h"
#include "toolkit/menu.h"

namespace editor {

// A handler of the editor's menu: closes it too when an item was chosen;
// after Esc stays (redrawing it when the screen under the File menu could not
// be put back).
toolkit::MenuResult file_menu(EditorSession& session);

}  // namespace editor

// SPDX-License-Identifier: GPL-2.0-or-later
// What each key does in the editor: typed characters through the keyboard
// map, the control keys and the extended keys.
#pragma once

#include "editor/editor_session.h"
#include "toolkit/key_input.h"

namespace editor {

// Carries out one key; false when the editor is to be left.
bool handle_editor_key(EditorSession& session, const toolkit::Key& key);

}  // namespace editor

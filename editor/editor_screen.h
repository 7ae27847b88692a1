// SPDX-License-Identifier: GPL-2.0-or-later
// The editor's screen: the keyboard picture at the bottom with the text area
// above it, the hint over the picture, and the screen brought up to date
// after the editor's menu.
#pragma once

#include "editor/editor_session.h"
#include "lessons/text_area/text_view.h"

namespace editor {

// The hint shown above the keyboard until a key is pressed.
constexpr const char* kEditorHint = "For menu - press Esc (or F10)";
// Under it while the document is empty: the keys that add the marks.
constexpr const char* kMarkKeysHint = "Vowel marks: AltGr+key, F1 to F9, or Alt+A E I O U = D H 0";

// Draws the keyboard picture at the bottom of the screen (from its cache
// when it can), showing the letters until AltGr is held, and ends the
// view's text area just above it.
void draw_editor_keyboard(EditorSession& session);
// The colours the editor's text is drawn in.
void use_editor_text_colors();

// With open_menu, runs the editor's menu; false when the editor is to be
// left. Without it, draws the whole screen again. Either way the screen is
// brought up to date and the hint shown again.
bool editor_menu_command(EditorSession& session, bool open_menu);

// Shows the hint (with the mark keys under it while the document is empty),
// or in its place the session's note of a command just done, which is then
// emptied.
void show_editor_hint(EditorSession& session);

}  // namespace editor

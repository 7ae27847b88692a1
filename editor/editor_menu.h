// SPDX-License-Identifier: GPL-2.0-or-later
// The editor's menu: File, Print, Help and Main menu, and the question that
// leaving with unsaved changes asks.
#pragma once

#include "editor/editor_session.h"
#include "toolkit/menu.h"

namespace editor {

enum class EditorMenuResult {
  kStay,    // the screen under the menu is as it was
  kRedraw,  // the screen under the menu (or a dialog) could not be put back
  kLeave,   // "Main menu": the editor is left
};

// Runs the menu; "Main menu" with unsaved changes asks "Save changes?" first,
// and Esc at that question opens the menu again.
EditorMenuResult run_editor_menu(EditorSession& session);

// Asks "Save changes? (Esc to cancel) " and saves on an answer beginning with
// Y; false after Esc. restore is set to failed when the question could not
// put back the screen under it; *save_wanted (when given) tells whether the
// answer asked for the save, which may still have failed.
bool ask_save_changes(EditorSession& session, toolkit::ScreenRestore& restore,
                      bool* save_wanted = nullptr);

}  // namespace editor

// SPDX-License-Identifier: GPL-2.0-or-later
// The steps of key scripts that runs of the whole program share: past the
// title, into the editor, out of it, and the main menu's Exit.
#pragma once

#include <string>

namespace script {

// A dialog drops the keys typed before it opens: a moment, then its keys.
inline std::string answer(const std::string& keys) {
  return "wait 50\n" + keys;
}

// The key that ends the title screen's wait.
inline const std::string kPastTitle = "key Enter\n";
// The main menu's Exit, its item 8, which ends the program.
inline const std::string kExit = "type 8\nkey Enter\n";
// The main menu's item 6, the editor, and a moment for it to draw.
inline const std::string kEditorItem = "type 6\nkey Enter\nwait 100\n";
// From the title into the editor.
inline const std::string kToEditor = kPastTitle + kEditorItem;
// Out of the editor through its menu's "Main menu" (item 4), the document
// saved or unchanged, and Exit.
inline const std::string kLeaveEditorAndExit =
    "key Esc\n" + answer("type 4\nkey Enter\n") + answer(kExit);
// The same when the document has unsaved changes: "Save changes?" is
// answered No.
inline const std::string kLeaveUnsavedAndExit =
    "key Esc\n" + answer("type 4\nkey Enter\n") + answer("type n\nkey Enter\n") + answer(kExit);

// The editor's File menu, its item, and the keys that answer the prompt the
// item asks with; then a moment for the editor to draw again.
inline std::string file_command(int item, const std::string& prompt_keys) {
  return "key Esc\n" + answer("type 1\nkey Enter\n") +
         answer("type " + std::to_string(item) + "\nkey Enter\n") + answer(prompt_keys) +
         "wait 100\n";
}

// The editor's File, Open of path, the pattern typed over the one offered.
inline std::string open_file(const std::string& path) {
  return file_command(1, "type " + path + "\nkey Enter\n");
}

// The editor's File, Save as path, for a document with no name yet.
inline std::string save_file_as(const std::string& path) {
  return file_command(4, "type " + path + "\nkey Enter\n");
}

}  // namespace script

// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/editor_menu.h"

#include <algorithm>
#include <iterator>

#include "display/display_codes.h"
#include "editor/file_commands.h"
#include "editor/file_menu.h"
#include "editor/help/help_viewer.h"
#include "printing/print_menu.h"
#include "toolkit/prompt.h"

namespace editor {

namespace {

using toolkit::ScreenRestore;

using display_code::kShinRightDot;
// Index of "Main menu" in kItems; it and the handler indexes in run_editor_menu() must follow the
// order of the labels.
constexpr int kMainMenuItem = 3;
constexpr int kYesAnswerLength = 2;

// The labels; the handlers are given the session each time the menu opens.
const toolkit::MenuItem kItems[] = {
    {.english = "File", .hebrew = "ecmho", .vowel_row = "\xA4\x9C\xA6"},
    {.english = "Print", .hebrew = "vspxv", .vowel_row = "\x9E\xA4\x9D\x9C"},
    {.english = "Help", .hebrew = "gzrv", .vowel_row = "\xA2\xA4\x9C"},
    {.english = "Main menu",
     .hebrew = ",prhy rtah",
     .vowel_row = "\x9F\xA4\xA6   \x9C \xA6",
     .precomposed = {{8, kShinRightDot}}},
};

}  // namespace

bool ask_save_changes(EditorSession& session, ScreenRestore& restore, bool* save_wanted) {
  char answer[kYesAnswerLength] = "Y";
  restore |= toolkit::prompt_answer("Save changes? (Esc to cancel) ", answer, kYesAnswerLength);
  if (answer[0] == 0) return false;
  const bool yes = answer[0] == 'Y' || answer[0] == 'y';
  if (save_wanted) *save_wanted = yes;
  if (yes) save_command(session);
  return true;
}

EditorMenuResult run_editor_menu(EditorSession& session) {
  toolkit::MenuItem items[std::size(kItems)];
  std::copy(std::begin(kItems), std::end(kItems), items);
  items[0].handler = [&session] { return file_menu(session); };
  items[1].handler = [&session] {
    return printing::print_menu(session.document, session.printer, session.hint_note);
  };
  items[2].handler = [&session] { return help_subjects_menu(session.help); };
  ScreenRestore restore = ScreenRestore::kRestored;
  for (;;) {
    const toolkit::MenuChoice choice =
        toolkit::run_menu(items, 0, toolkit::SaveMode::kWhenMemoryAllows);
    restore |= choice.restore;
    if (choice.item != kMainMenuItem) break;
    // The editor is left whatever the save did; Esc opens the menu again.
    if (!session.document.modified() || ask_save_changes(session, restore)) {
      return EditorMenuResult::kLeave;
    }
  }
  return restore == ScreenRestore::kFailed ? EditorMenuResult::kRedraw : EditorMenuResult::kStay;
}

}  // namespace editor

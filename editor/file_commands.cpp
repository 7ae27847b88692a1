// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/file_commands.h"

#include <cstring>
#include <string>

#include "document/document_file.h"
#include "editor/document_file.h"
#include "editor/file_chooser.h"
#include "lessons/document_messages.h"
#include "platform/directory.h"
#include "platform/files.h"
#include "toolkit/prompt.h"

namespace editor {
namespace {

using toolkit::MenuResult;
using toolkit::ScreenRestore;

constexpr int kYesAnswerLength = 2;
constexpr int kPathBytes = kMaxPathLength + 1;

// A command that did not do its work stays in the menu, which is drawn
// again when a dialog could not put back the screen under it.
MenuResult stay(ScreenRestore restore) {
  return restore == ScreenRestore::kFailed ? MenuResult::kRedraw : MenuResult::kStay;
}

// A path to offer as an editable answer; one too long for the field is not
// offered, rather than offered cut short.
void offer_path(char* answer, const std::string& path) {
  answer[0] = 0;
  if (static_cast<int>(path.size()) <= kMaxPathLength) {
    std::memcpy(answer, path.c_str(), path.size() + 1);
  }
}

// The save question of Open and New. False when it was answered with Esc,
// which ends the command.
bool save_question(EditorSession& session, ScreenRestore& restore) {
  const doc::Document& document = session.document;
  if (!document.modified()) return true;
  const std::string question = document.name().empty()
                                   ? std::string("Save current buffer? (Esc to cancel) ")
                                   : "Save " + document.name() + "? (Esc to cancel) ";
  char answer[kYesAnswerLength] = "Y";
  restore |= toolkit::prompt_answer(question.c_str(), answer, kYesAnswerLength);
  if (answer[0] == 0) return false;
  if ((answer[0] == 'Y' || answer[0] == 'y') && save_command(session) == MenuResult::kRedraw) {
    restore = ScreenRestore::kFailed;
  }
  return true;
}

}  // namespace

MenuResult open_command(EditorSession& session) {
  ScreenRestore restore = ScreenRestore::kRestored;
  if (!save_question(session, restore)) return stay(restore);
  // The pattern a file is chosen with is offered the next time.
  const ChosenFile chosen = choose_file(session.search_pattern, restore);
  if (!chosen.path.empty()) session.search_pattern = chosen.pattern;
  if (!chosen.path.empty() &&
      doc::read_document(session.document, chosen.path, lessons::document_messages())) {
    session.view.go_to_start();
    session.text_redraw_pending = true;
    return MenuResult::kClose;
  }
  return stay(restore);
}

MenuResult new_command(EditorSession& session) {
  ScreenRestore restore = ScreenRestore::kRestored;
  if (!save_question(session, restore)) return stay(restore);
  session.document.clear();
  session.view.go_to_start();
  session.text_redraw_pending = true;
  return MenuResult::kClose;
}

MenuResult save_command(EditorSession& session) {
  doc::Document& document = session.document;
  ScreenRestore restore = ScreenRestore::kRestored;
  if (document.name().empty()) {
    char answer[kPathBytes] = "";
    restore |= toolkit::prompt_answer("Save file name: ", answer, kPathBytes);
    document.set_name(answer);
    if (!document.name().empty() && platform::path_exists(document.name()) &&
        !toolkit::ask_yes_no("File already exists. Overwrite? ")) {
      document.set_name("");
      return stay(restore);
    }
  }
  if (!document.name().empty() && write_document(document, &session.hint_note))
    return MenuResult::kClose;
  return stay(restore);
}

MenuResult save_as_command(EditorSession& session) {
  doc::Document& document = session.document;
  ScreenRestore restore = ScreenRestore::kRestored;
  const std::string remembered = document.name();
  char answer[kPathBytes];
  offer_path(answer, document.name());
  restore |= toolkit::prompt_answer("Enter file name: ", answer, kPathBytes);
  if (answer[0] == 0) {
    document.set_name(remembered);
    return stay(restore);
  }
  document.set_name(answer);
  if (platform::path_exists(document.name()) &&
      !toolkit::ask_yes_no("File already exists. Overwrite?")) {
    document.set_name(remembered);
    return stay(restore);
  }
  if (write_document(document, &session.hint_note)) return MenuResult::kClose;
  document.set_name(remembered);
  return stay(restore);
}

MenuResult change_directory_command() {
  char answer[kPathBytes];
  offer_path(answer, platform::current_directory());
  toolkit::prompt_answer("Enter directory name: ", answer, kPathBytes);
  // Linux paths have no drive letter: the whole answer is the path.
  if (answer[0] != 0 && answer[0] != ' ' && !platform::change_directory(answer)) {
    const std::string note = std::string("Cannot change to \"") + answer + "\" ";
    toolkit::show_note(note.c_str());
  }
  return MenuResult::kClose;
}

}  // namespace editor

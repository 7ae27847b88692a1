// SPDX-License-Identifier: GPL-2.0-or-later
#include <string>

#include "editor/editor_session.h"
#include "toolkit/key_input.h"
#include "toolkit/prompt.h"

namespace editor {

void show_edit(EditorSession& session, const doc::Change& change) {
  lessons::TextView& view = session.view;
  view.show_change(change);
  if (change.refusal == doc::Refusal::kNone) return;
  const lessons::CaretHidden caret(view);
  switch (change.refusal) {
    case doc::Refusal::kNoRoom:
    case doc::Refusal::kNoMarkHere:
      toolkit::error_flash();
      break;
    case doc::Refusal::kLineLimit: {
      const std::string message =
          "Maximum number of lines (" + std::to_string(doc::kMaxLines) + ") reached. OK? ";
      if (toolkit::show_note(message.c_str()) == toolkit::ScreenRestore::kFailed) view.redraw();
      break;
    }
    case doc::Refusal::kNoMemory:
      toolkit::show_note("Not enough memory to insert line. OK? ");
      view.redraw();
      break;
    case doc::Refusal::kNone:
      break;
  }
}

}  // namespace editor

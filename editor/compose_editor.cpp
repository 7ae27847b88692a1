// SPDX-License-Identifier: GPL-2.0-or-later
// The editor's run: its screen drawn, a recovered copy offered, the loop
// that reads the keys, and the program's end asked about while it runs.
#include "editor/compose_editor.h"

#include "display/kit.h"
#include "editor/editor_keys.h"
#include "editor/editor_menu.h"
#include "editor/editor_screen.h"
#include "editor/file_commands.h"
#include "editor/recovery_file.h"
#include "platform/platform.h"
#include "toolkit/key_input.h"

namespace editor {
namespace {

// The window was closed with unsaved changes. The close may have come in
// the middle of a menu or a dialog, so the editor's screen is drawn afresh
// and "Save changes?" asked over it. True when the user chose to go on
// editing (Esc); otherwise the changes were saved or given up as answered.
// A save that was asked for and failed does not lose the text as the
// program ends: it is kept as the recovered copy.
bool go_on_after_close(EditorSession& session) {
  kit::cleardevice();
  draw_editor_keyboard(session);
  use_editor_text_colors();
  session.view.redraw();
  session.view.hide_caret();
  toolkit::ScreenRestore restore = toolkit::ScreenRestore::kRestored;
  bool save_wanted = false;
  if (ask_save_changes(session, restore, &save_wanted)) {
    if (save_wanted && session.document.modified()) write_recovery(session.document);
    return false;
  }
  if (restore == toolkit::ScreenRestore::kFailed) session.view.redraw();
  session.view.show_caret();
  show_editor_hint(session);
  return true;
}

// The program is asked to end while the editor runs; true when the user
// chose to go on editing. A signal may have nobody to answer: unsaved
// changes are kept as the recovered copy, offered at the next start, and
// the program ends. So it is too when the signal comes while the question
// after a closed window waits for its answer.
bool go_on_after_quit(EditorSession& session, const platform::QuitRequest& quit,
                      bool& asked_at_close) {
  const doc::Document& document = session.document;
  if (quit.from_signal && document.modified()) {
    write_recovery(document);
    return false;
  }
  // Asked once: a second close ends the program, so a user can always
  // leave. A script that ran out has nobody to ask; what it typed, it types
  // again when it is run again.
  if (quit.script_ended || !document.modified() || asked_at_close) return false;
  asked_at_close = true;
  platform::resume_after_quit();
  try {
    return go_on_after_close(session);
  } catch (const platform::QuitRequest& again) {
    if (again.from_signal && document.modified()) write_recovery(document);
    throw;
  }
}

}  // namespace

toolkit::MenuResult compose_editor(EditorMemory& kept, printing::PrinterChoice& printer) {
  // The editor reads Esc as a key: it opens the menu.
  const toolkit::EscUnwindScope esc_is_a_key(false);
  EditorSession session(kept, printer);
  kit::cleardevice();
  draw_editor_keyboard(session);
  use_editor_text_colors();
  session.view.clear();
  session.view.show_caret();
  // Text kept when the program was last ended by a signal.
  if (offer_recovery(session.document)) {
    session.view.go_to_start();
    session.view.redraw();
  }

  bool running = true;
  bool hint_due = true;
  bool asked_at_close = false;
  while (running) {
    try {
      if (hint_due) {
        hint_due = false;
        show_editor_hint(session);
      }
      while (running) running = handle_editor_key(session, toolkit::get_key());
    } catch (const platform::QuitRequest& quit) {
      if (!go_on_after_quit(session, quit, asked_at_close)) throw;
    }
  }
  kit::cleardevice();
  return toolkit::MenuResult::kRedraw;
}

}  // namespace editor

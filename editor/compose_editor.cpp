// SPDX-License-Identifier: GPL-2.0-or-later
// The editor's screen: the text area above the keyboard picture, the hint
// above the picture, and the loop that reads the keys.
#include "editor/compose_editor.h"

#include <string>

#include "display/kit.h"
#include "display/text_draw.h"
#include "editor/editor_keys.h"
#include "editor/editor_menu.h"
#include "editor/file_commands.h"
#include "editor/recovery_file.h"
#include "lessons/on_screen_keyboard.h"
#include "platform/platform.h"
#include "toolkit/key_input.h"

namespace editor {
namespace {

constexpr int kTextColor = 14;
constexpr int kBackgroundColor = 0;
constexpr int kKeyboardAtTheBottom = 10;

void draw_editor_keyboard(EditorSession& session) {
  // A picture drawn afresh shows the letters: its marks start again from them.
  session.keyboard_marks.reset();
  int top = 0, bottom = 0;
  lessons::draw_keyboard(kKeyboardAtTheBottom, top, bottom, false);
  session.view.set_area_bottom(top - 1);
  session.keyboard_marks.emplace();
}

// The window was closed with unsaved changes. The close may have come in
// the middle of a menu or a dialog, so the editor's screen is drawn afresh
// and "Save changes?" asked over it. True when the user chose to go on
// editing (Esc); otherwise the changes were saved or given up as answered.
// A save that was asked for and failed does not lose the text as the
// program ends: it is kept as the recovered copy.
bool go_on_after_close(EditorSession& session) {
  kit::cleardevice();
  draw_editor_keyboard(session);
  hebrew::set_text_colors(kTextColor, kBackgroundColor);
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

void show_editor_hint(EditorSession& session) {
  if (session.hint_note.empty()) {
    // While the document is empty the keys of the marks are named too.
    const doc::Document& document = session.document;
    const bool empty = document.line_count() == 1 && document.line(1).length == 0;
    lessons::show_keyboard_hint(kEditorHint, empty ? kMarkKeysHint : nullptr);
    return;
  }
  const std::string note = session.hint_note;
  session.hint_note.clear();
  lessons::show_keyboard_hint(note.c_str());
}

bool editor_menu_command(EditorSession& session, bool open_menu) {
  lessons::TextView& view = session.view;
  view.hide_caret();
  const EditorMenuResult result = open_menu ? run_editor_menu(session) : EditorMenuResult::kRedraw;
  hebrew::set_text_colors(kTextColor, kBackgroundColor);
  if (result == EditorMenuResult::kLeave) return false;
  if (result == EditorMenuResult::kRedraw || session.text_redraw_pending) {
    session.text_redraw_pending = false;
    view.redraw();
    if (result == EditorMenuResult::kRedraw) draw_editor_keyboard(session);
  }
  view.show_caret();
  show_editor_hint(session);
  return true;
}

toolkit::MenuResult compose_editor(doc::TextLine& cut_line, printing::PrinterChoice& printer) {
  // The editor reads Esc as a key: it opens the menu.
  const toolkit::EscUnwindScope esc_is_a_key(false);
  EditorSession session(cut_line, printer);
  kit::cleardevice();
  draw_editor_keyboard(session);
  hebrew::set_text_colors(kTextColor, kBackgroundColor);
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

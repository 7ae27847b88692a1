// SPDX-License-Identifier: GPL-2.0-or-later
// The editor's screen: the text area above the keyboard picture, the hint
// above the picture, and the loop that reads the keys.
#include "editor/compose_editor.h"

#include <string>

#include "display/kit.h"
#include "display/text_draw.h"
#include "editor/document_file.h"
#include "editor/editor_keys.h"
#include "editor/editor_menu.h"
#include "editor/file_commands.h"
#include "editor/recovery_file.h"
#include "editor/text_area.h"
#include "editor/text_buffer.h"
#include "lessons/on_screen_keyboard.h"
#include "platform/platform.h"
#include "toolkit/key_input.h"

namespace editor {

std::string hint_note;

namespace {

constexpr int kTextColor = 14;
constexpr int kBackgroundColor = 0;
constexpr int kKeyboardAtTheBottom = 10;

bool running = false;

void draw_editor_keyboard() {
  int top = 0, bottom = 0;
  lessons::draw_keyboard(kKeyboardAtTheBottom, top, bottom, false);
  text_area_bottom = top - 1;
}

// The editor reads Esc as a key: it opens the menu.
class EscUnwindOff {
 public:
  EscUnwindOff() : saved_(toolkit::esc_unwind_enabled) { toolkit::esc_unwind_enabled = false; }
  ~EscUnwindOff() { toolkit::esc_unwind_enabled = saved_; }
  EscUnwindOff(const EscUnwindOff&) = delete;
  EscUnwindOff& operator=(const EscUnwindOff&) = delete;

 private:
  bool saved_;
};

// The window was closed with unsaved changes. The close may have come in
// the middle of a menu or a dialog, so the editor's screen is drawn afresh
// and "Save changes?" asked over it. True when the user chose to go on
// editing (Esc); otherwise the changes were saved or given up as answered.
bool go_on_after_close() {
  kit::cleardevice();
  draw_editor_keyboard();
  hebrew::set_text_colors(kTextColor, kBackgroundColor);
  redraw_text_area();
  hide_cursor();
  toolkit::ScreenRestore restore = toolkit::ScreenRestore::kRestored;
  if (ask_save_changes(restore)) return false;
  if (restore == toolkit::ScreenRestore::kFailed) redraw_text_area();
  show_cursor();
  show_editor_hint();
  return true;
}

}  // namespace

void show_editor_hint() {
  if (hint_note.empty()) {
    // While the document is empty the keys of the marks are named too.
    const bool empty = line_count == 1 && line_at(1).length == 0;
    lessons::show_keyboard_hint(kEditorHint, empty ? kMarkKeysHint : nullptr);
    return;
  }
  const std::string note = hint_note;
  hint_note.clear();
  lessons::show_keyboard_hint(note.c_str());
}

bool editor_menu_command(bool open_menu) {
  hide_cursor();
  const EditorMenuResult result = open_menu ? run_editor_menu() : EditorMenuResult::kRedraw;
  hebrew::set_text_colors(kTextColor, kBackgroundColor);
  if (result == EditorMenuResult::kLeave) return false;
  if (result == EditorMenuResult::kRedraw || text_redraw_pending) {
    text_redraw_pending = false;
    redraw_text_area();
    if (result == EditorMenuResult::kRedraw) draw_editor_keyboard();
  }
  show_cursor();
  show_editor_hint();
  return true;
}

toolkit::MenuResult compose_editor() {
  const EscUnwindOff esc_is_a_key;
  running = true;
  init_text_area();
  kit::cleardevice();
  draw_editor_keyboard();
  hebrew::set_text_colors(kTextColor, kBackgroundColor);
  caret_centred = false;
  practice_mode = false;
  if (line_count >= 1 && (!document_name.empty() || buffer_modified)) {
    redraw_text_area();
  } else {
    new_document();
    // Text kept when the program was last ended by a signal.
    if (offer_recovery()) redraw_text_area();
  }

  bool hint_due = true;
  bool asked_at_close = false;
  while (running) {
    try {
      if (hint_due) {
        hint_due = false;
        show_editor_hint();
      }
      while (running) running = handle_editor_key(toolkit::get_key());
    } catch (const platform::QuitRequest& quit) {
      // A signal may have nobody to answer: the changes are kept as the
      // recovered copy, offered at the next start, and the program ends.
      if (quit.from_signal && buffer_modified) {
        write_recovery();
        throw;
      }
      // Asked once: a second close ends the program, so a user can always
      // leave. A script that ran out has nobody to ask.
      if (quit.script_ended || !buffer_modified || asked_at_close) throw;
      asked_at_close = true;
      platform::resume_after_quit();
      if (!go_on_after_close()) throw;
    }
  }
  hint_note.clear();
  clear_buffer(false);
  kit::cleardevice();
  return toolkit::MenuResult::kRedraw;
}

}  // namespace editor

// SPDX-License-Identifier: GPL-2.0-or-later
// The editor's screen: the text area above the keyboard picture, the hint
// above the picture, and the screen brought up to date after the menu.
#include "editor/editor_screen.h"

#include <string>

#include "display/text_draw.h"
#include "editor/editor_menu.h"
#include "lessons/keyboard/on_screen_keyboard.h"

namespace editor {
namespace {

constexpr int kTextColor = 14;
constexpr int kBackgroundColor = 0;
constexpr int kKeyboardAtTheBottom = 10;

}  // namespace

void draw_editor_keyboard(EditorSession& session) {
  // A picture drawn afresh shows the letters: its marks start again from them.
  session.keyboard_marks.reset();
  int top = 0, bottom = 0;
  lessons::draw_keyboard(kKeyboardAtTheBottom, top, bottom, false);
  session.view.set_area_bottom(top - 1);
  session.keyboard_marks.emplace();
}

void use_editor_text_colors() {
  hebrew::set_text_colors(kTextColor, kBackgroundColor);
}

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
  use_editor_text_colors();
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

}  // namespace editor

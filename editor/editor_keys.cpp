// SPDX-License-Identifier: GPL-2.0-or-later
// Every key that changes the text marks the document modified, whether or
// not it changed anything (a mark key at column 0, Del at the document's end).
#include "editor/editor_keys.h"

#include "display/keyboard_map.h"
#include "display/mark_keys.h"
#include "display/screen_font.h"
#include "display/text_draw.h"
#include "document/edit_snapshot.h"
#include "document/mark_edits.h"
#include "editor/editor_menu.h"
#include "editor/editor_screen.h"
#include "editor/file_commands.h"
#include "platform/platform.h"
#include "printing/print_menu.h"

namespace editor {
namespace {

using toolkit::Key;

// An edit at the cursor, shown on the screen. One that a closed window
// interrupts (in a message it shows, or in the flash of a refusal) is given
// up whole, so that what may be saved on the way out is the text as it was
// before the key, never half of an edit.
template <typename Edit>
void edit(EditorSession& session, Edit make_edit) {
  doc::EditSnapshot before(session.document, session.view.cursor());
  const int top = session.view.top_line();
  const doc::Change change = make_edit(session.document, session.view.cursor());
  try {
    show_edit(session, change);
  } catch (const platform::QuitRequest&) {
    before.restore(session.view.cursor());
    session.view.show_from(top);
    throw;
  }
}

// A dialog of the file commands or the print menu that could not put back
// the screen under it leaves the screen to be drawn again.
void redraw_after(EditorSession& session, toolkit::MenuResult result) {
  if (result == toolkit::MenuResult::kRedraw) editor_menu_command(session, false);
}

// A control character; true while the editor runs.
bool control_key(EditorSession& session, uint8_t character) {
  doc::TextLine& cut = session.cut_line;
  switch (character) {
    case toolkit::kCtrlB:
      edit(session, [&](doc::Document& d, doc::Cursor& c) { return d.cut_head(c, cut); });
      break;
    case toolkit::kCtrlE:
      edit(session, [&](doc::Document& d, doc::Cursor& c) { return d.cut_tail(c, cut); });
      break;
    case toolkit::kBackspace:
      session.view.hide_caret();
      edit(session, [&](doc::Document& d, doc::Cursor& c) { return d.delete_back(c, cut); });
      session.view.show_caret();
      break;
    case toolkit::kEnter:
      edit(session, [](doc::Document& d, doc::Cursor& c) { return d.split_line(c); });
      break;
    case toolkit::kCtrlP:
      redraw_after(session,
                   printing::print_menu(session.document, session.printer, session.hint_note));
      use_editor_text_colors();
      if (!session.hint_note.empty()) show_editor_hint(session);
      return true;
    case toolkit::kCtrlR:
      return editor_menu_command(session, false);
    case toolkit::kCtrlS:
      redraw_after(session, save_command(session));
      if (!session.hint_note.empty()) show_editor_hint(session);
      return true;
    case toolkit::kCtrlY:
      edit(session, [&](doc::Document& d, doc::Cursor& c) { return d.delete_line(c, cut); });
      break;
    case toolkit::kEsc:
      return editor_menu_command(session, true);
    default:
      return true;  // other control characters are ignored
  }
  session.document.set_modified(true);
  return true;
}

// The mark keys' vowel sets.
const doc::VowelSet* vowel_set_of(uint16_t scan) {
  switch (scan) {
    case toolkit::kF1:
    case toolkit::kAltA:
      return &doc::kVowelSetA;
    case toolkit::kF2:
    case toolkit::kAltE:
      return &doc::kVowelSetE;
    case toolkit::kF3:
    case toolkit::kAltI:
      return &doc::kVowelSetI;
    case toolkit::kF4:
    case toolkit::kAltO:
      return &doc::kVowelSetO;
    case toolkit::kF5:
    case toolkit::kAltU:
      return &doc::kVowelSetU;
    case toolkit::kF6:
    case toolkit::kAltEquals:
      return &doc::kVowelSetSheva;
    default:
      return nullptr;
  }
}

// The marks' keys and the keys that change the text; false for any other.
bool changing_extended_key(EditorSession& session, uint16_t scan) {
  using doc::Cursor;
  using doc::Document;
  if (const doc::VowelSet* set = vowel_set_of(scan)) {
    edit(session, [set](Document& d, Cursor& c) { return d.set_vowel(c, *set); });
    return true;
  }
  doc::TextLine& cut = session.cut_line;
  switch (scan) {
    case toolkit::kF7:
    case toolkit::kAltD:
      edit(session, [](Document& d, Cursor& c) { return d.toggle_dagesh(c); });
      return true;
    case toolkit::kF8:
    case toolkit::kAltH:
      edit(session, [](Document& d, Cursor& c) { return d.toggle_shin_dot(c); });
      return true;
    case toolkit::kF9:
    case toolkit::kAlt0:
      edit(session, [](Document& d, Cursor& c) { return d.remove_mark(c); });
      return true;
    case toolkit::kIns:
      edit(session, [&](Document& d, Cursor& c) { return d.paste_line(c, cut); });
      return true;
    case toolkit::kDel:
      edit(session, [&](Document& d, Cursor& c) { return d.delete_char(c, cut); });
      return true;
    default:
      return false;
  }
}

// The keys that move the cursor or the view.
void moving_key(lessons::TextView& view, uint16_t scan) {
  switch (scan) {
    case toolkit::kHome:
      view.home();
      break;
    case toolkit::kUp:
      view.up();
      break;
    case toolkit::kPageUp:
      view.page_up();
      break;
    case toolkit::kLeft:
      view.forward();  // leftward on the screen: on to the next character
      break;
    case toolkit::kRight:
      view.back();
      break;
    case toolkit::kEnd:
      view.end();
      break;
    case toolkit::kDown:
      view.down();
      break;
    case toolkit::kPageDown:
      view.page_down();
      break;
    case toolkit::kCtrlLeft:
      view.next_word();
      break;
    case toolkit::kCtrlRight:
      view.previous_word();
      break;
    case toolkit::kCtrlEnd:
      view.place(view.bottom_line() - view.top_line() + 1, view.cursor().col);
      break;
    case toolkit::kCtrlHome:
      view.place(1, view.cursor().col);
      break;
    default:
      break;  // other extended keys are ignored
  }
}

void type_code(EditorSession& session, uint8_t code) {
  session.view.hide_caret();
  edit(session,
       [code](doc::Document& d, doc::Cursor& c) { return d.insert_char(c, code, doc::kNoMark); });
  session.view.show_caret();
  session.document.set_modified(true);
}

// AltGr with a key of the standard's table: the mark it names, or the
// maqaf, which the program writes as its hyphen. AltGr with any other key
// means nothing here.
void altgr_key(EditorSession& session, char us_key) {
  if (us_key == keymap::kMaqafKey) {
    type_code(session, keymap::display_code_of(static_cast<uint8_t>(keymap::kMaqafKey)));
    return;
  }
  const uint8_t mark = keymap::mark_of_altgr_key(us_key);
  if (mark == 0) return;
  edit(session, [mark](doc::Document& d, doc::Cursor& c) { return d.put_mark(c, mark); });
  session.document.set_modified(true);
  session.view.show_caret();
}

}  // namespace

bool handle_editor_key(EditorSession& session, const Key& key) {
  if (key.character != 0) {
    const uint8_t code = keymap::display_code_of(key.character);
    if (!hebrew::is_drawable(code)) return control_key(session, key.character);
    type_code(session, code);
    return true;
  }
  if (const char us_key = toolkit::altgr_key_of(key)) {
    altgr_key(session, us_key);
    return true;
  }
  if (key.scan == toolkit::kF10) return editor_menu_command(session, true);
  if (changing_extended_key(session, key.scan)) {
    session.document.set_modified(true);
  } else {
    moving_key(session.view, key.scan);
  }
  // A vertical move can leave the column past the end of a shorter line;
  // the caret shown again puts it at that end.
  session.view.show_caret();
  return true;
}

}  // namespace editor

// SPDX-License-Identifier: GPL-2.0-or-later
// Every key that changes the text marks the buffer modified, whether or not
// it changed anything (a mark key at column 0, Del at the document's end).
#include "editor/editor_keys.h"

#include "display/keyboard_map.h"
#include "display/screen_font.h"
#include "display/text_draw.h"
#include "editor/compose_editor.h"
#include "editor/document_file.h"
#include "editor/edit_snapshot.h"
#include "editor/editor_menu.h"
#include "editor/file_commands.h"
#include "editor/line_edit.h"
#include "editor/mark_commands.h"
#include "editor/text_buffer.h"
#include "platform/platform.h"

namespace editor {
namespace {

using toolkit::Key;

constexpr int kTextColor = 14;
constexpr int kBackgroundColor = 0;

// An edit that a closed window interrupts (in a message it shows, or in the
// flash of a refusal) is given up whole, so that what may be saved on the
// way out is the text as it was before the key, never half of an edit.
template <typename Edit>
void edit_whole(Edit edit) {
  EditSnapshot before;
  try {
    edit();
  } catch (const platform::QuitRequest&) {
    before.restore();
    throw;
  }
}

// A dialog of the file commands or the print menu that could not put back
// the screen under it leaves the screen to be drawn again.
void redraw_after(toolkit::MenuResult result) {
  if (result == toolkit::MenuResult::kRedraw) editor_menu_command(false);
}

void backspace() {
  hide_cursor();
  if (cursor_col > 0) {
    cursor_back();
    delete_char();
  } else if (current_line > 1) {
    cursor_up();
    cursor_end();
    join_next_line();
  }
  show_cursor();
}

// A control character; true while the editor runs.
bool control_key(uint8_t character) {
  switch (character) {
    case toolkit::kCtrlB:
      cut_head(cut_line);
      break;
    case toolkit::kCtrlE:
      cut_tail(cut_line, CutMode::kKeep);
      break;
    case toolkit::kBackspace:
      backspace();
      break;
    case toolkit::kEnter:
      edit_whole(split_line);
      break;
    case toolkit::kCtrlP:
      if (print_menu_slot) redraw_after(print_menu_slot());
      hebrew::set_text_colors(kTextColor, kBackgroundColor);
      if (!hint_note.empty()) show_editor_hint();
      return true;
    case toolkit::kCtrlR:
      return editor_menu_command(false);
    case toolkit::kCtrlS:
      redraw_after(save_command());
      if (!hint_note.empty()) show_editor_hint();
      return true;
    case toolkit::kCtrlY:
      delete_line();
      break;
    case toolkit::kEsc:
      return editor_menu_command(true);
    default:
      return true;  // other control characters are ignored
  }
  buffer_modified = true;
  return true;
}

// The marks' keys and the keys that change the text; false for any other.
bool changing_extended_key(uint16_t scan) {
  switch (scan) {
    case toolkit::kF1:
    case toolkit::kAltA:
      set_vowel(kVowelSetA);
      return true;
    case toolkit::kF2:
    case toolkit::kAltE:
      set_vowel(kVowelSetE);
      return true;
    case toolkit::kF3:
    case toolkit::kAltI:
      set_vowel(kVowelSetI);
      return true;
    case toolkit::kF4:
    case toolkit::kAltO:
      set_vowel(kVowelSetO);
      return true;
    case toolkit::kF5:
    case toolkit::kAltU:
      set_vowel(kVowelSetU);
      return true;
    case toolkit::kF6:
    case toolkit::kAltEquals:
      set_vowel(kVowelSetSheva);
      return true;
    case toolkit::kF7:
    case toolkit::kAltD:
      toggle_dagesh();
      return true;
    case toolkit::kF8:
    case toolkit::kAltH:
      toggle_shin_dot();
      return true;
    case toolkit::kF9:
    case toolkit::kAlt0:
      remove_mark();
      return true;
    case toolkit::kIns:
      edit_whole([] { paste_line(cut_line); });
      return true;
    case toolkit::kDel:
      delete_char();
      return true;
    default:
      return false;
  }
}

// The keys that move the cursor or the view.
void moving_key(uint16_t scan) {
  switch (scan) {
    case toolkit::kHome:
      cursor_home();
      break;
    case toolkit::kUp:
      cursor_up();
      break;
    case toolkit::kPageUp:
      page_up();
      break;
    case toolkit::kLeft:
      cursor_forward();  // leftward on the screen: on to the next character
      break;
    case toolkit::kRight:
      cursor_back();
      break;
    case toolkit::kEnd:
      cursor_end();
      break;
    case toolkit::kDown:
      cursor_down();
      break;
    case toolkit::kPageDown:
      page_down();
      break;
    case toolkit::kCtrlLeft:
      next_word();
      break;
    case toolkit::kCtrlRight:
      previous_word();
      break;
    case toolkit::kCtrlEnd:
      place_cursor(bottom_line - top_line + 1, cursor_col);
      break;
    case toolkit::kCtrlHome:
      place_cursor(1, cursor_col);
      break;
    default:
      break;  // other extended keys are ignored
  }
}

}  // namespace

bool handle_editor_key(const Key& key) {
  if (key.character != 0) {
    const uint8_t code = keymap::display_code_of(key.character);
    if (!hebrew::is_drawable(code)) return control_key(key.character);
    hide_cursor();
    edit_whole([code] { insert_char(code, kNoMark); });
    show_cursor();
    buffer_modified = true;
    return true;
  }
  if (key.scan == toolkit::kF10) return editor_menu_command(true);
  if (changing_extended_key(key.scan)) {
    buffer_modified = true;
  } else {
    moving_key(key.scan);
  }
  // A vertical move can leave the column past the end of a shorter line;
  // the caret shown again puts it at that end.
  show_cursor();
  return true;
}

}  // namespace editor

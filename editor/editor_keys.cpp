// SPDX-License-Identifier: GPL-2.0-or-later
// Every key that changes the text marks the buffer modified, whether or not
// it changed anything (a mark key at column 0, Del at the document's end).
#include "editor/editor_keys.h"

#include "display/keyboard_map.h"
#include "display/screen_font.h"
#include "display/text_draw.h"
#include "editor/compose_editor.h"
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

enum Control : uint8_t {
  kCtrlB = 2,
  kCtrlE = 5,
  kBackspace = 8,
  kEnter = 13,
  kCtrlP = 16,
  kCtrlR = 18,
  kCtrlS = 19,
  kCtrlY = 25,
  kEsc = 27,
};

enum Scan : uint16_t {
  kAltE = 18,
  kAltU = 22,
  kAltI = 23,
  kAltO = 24,
  kAltA = 30,
  kAltD = 32,
  kAltH = 35,
  kF1 = 59,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kHome = 71,
  kUp = 72,
  kPageUp = 73,
  kLeft = 75,
  kRight = 77,
  kEnd = 79,
  kDown = 80,
  kPageDown = 81,
  kIns = 82,
  kDel = 83,
  kCtrlLeft = 115,
  kCtrlRight = 116,
  kCtrlEnd = 117,
  kCtrlHome = 119,
  kAlt0 = 129,
  kAltEquals = 131,
};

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
    case kCtrlB:
      cut_head(cut_line);
      break;
    case kCtrlE:
      cut_tail(cut_line, CutMode::kKeep);
      break;
    case kBackspace:
      backspace();
      break;
    case kEnter:
      edit_whole(split_line);
      break;
    case kCtrlP:
      if (print_menu_slot) redraw_after(print_menu_slot());
      hebrew::set_text_colors(kTextColor, kBackgroundColor);
      return true;
    case kCtrlR:
      return editor_menu_command(false);
    case kCtrlS:
      redraw_after(save_command());
      return true;
    case kCtrlY:
      delete_line();
      break;
    case kEsc:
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
    case kF1:
    case kAltA:
      set_vowel(kVowelSetA);
      return true;
    case kF2:
    case kAltE:
      set_vowel(kVowelSetE);
      return true;
    case kF3:
    case kAltI:
      set_vowel(kVowelSetI);
      return true;
    case kF4:
    case kAltO:
      set_vowel(kVowelSetO);
      return true;
    case kF5:
    case kAltU:
      set_vowel(kVowelSetU);
      return true;
    case kF6:
    case kAltEquals:
      set_vowel(kVowelSetSheva);
      return true;
    case kF7:
    case kAltD:
      toggle_dagesh();
      return true;
    case kF8:
    case kAltH:
      toggle_shin_dot();
      return true;
    case kF9:
    case kAlt0:
      remove_mark();
      return true;
    case kIns:
      edit_whole([] { paste_line(cut_line); });
      return true;
    case kDel:
      delete_char();
      return true;
    default:
      return false;
  }
}

// The keys that move the cursor or the view.
void moving_key(uint16_t scan) {
  switch (scan) {
    case kHome:
      cursor_home();
      break;
    case kUp:
      cursor_up();
      break;
    case kPageUp:
      page_up();
      break;
    case kLeft:
      cursor_forward();  // leftward on the screen: on to the next character
      break;
    case kRight:
      cursor_back();
      break;
    case kEnd:
      cursor_end();
      break;
    case kDown:
      cursor_down();
      break;
    case kPageDown:
      page_down();
      break;
    case kCtrlLeft:
      next_word();
      break;
    case kCtrlRight:
      previous_word();
      break;
    case kCtrlEnd:
      place_cursor(bottom_line - top_line + 1, cursor_col);
      break;
    case kCtrlHome:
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
  if (key.scan == kF10) return editor_menu_command(true);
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

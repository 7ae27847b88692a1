// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sdl_key_translation.h"

#include "platform/pc_keys.h"

namespace platform {
namespace {

// The PC scan code of a key of the main block (letters, digits, punctuation,
// Enter, Esc, Backspace, Tab, Space); 0 for any other key.
uint8_t main_block_scan(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return scan_of_unshifted(static_cast<uint8_t>('a' + (scancode - SDL_SCANCODE_A)));
  }
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
    return static_cast<uint8_t>(2 + (scancode - SDL_SCANCODE_1));
  }
  switch (scancode) {
    case SDL_SCANCODE_0:
      return 11;
    case SDL_SCANCODE_ESCAPE:
      return kScanEsc;
    case SDL_SCANCODE_MINUS:
      return 12;
    case SDL_SCANCODE_EQUALS:
      return 13;
    case SDL_SCANCODE_BACKSPACE:
      return kScanBackspace;
    case SDL_SCANCODE_TAB:
      return kScanTab;
    case SDL_SCANCODE_LEFTBRACKET:
      return 26;
    case SDL_SCANCODE_RIGHTBRACKET:
      return 27;
    case SDL_SCANCODE_RETURN:
      return kScanEnter;
    case SDL_SCANCODE_SEMICOLON:
      return 39;
    case SDL_SCANCODE_APOSTROPHE:
      return 40;
    case SDL_SCANCODE_GRAVE:
      return 41;
    // The extra key beside Enter or the left Shift on international
    // keyboards types the backslash, as the US key does.
    case SDL_SCANCODE_BACKSLASH:
    case SDL_SCANCODE_NONUSHASH:
    case SDL_SCANCODE_NONUSBACKSLASH:
      return 43;
    case SDL_SCANCODE_COMMA:
      return 51;
    case SDL_SCANCODE_PERIOD:
      return 52;
    case SDL_SCANCODE_SLASH:
      return 53;
    case SDL_SCANCODE_SPACE:
      return kScanSpace;
    default:
      return 0;
  }
}

bool is_letter_scan(uint8_t scan) {
  const uint8_t c = unshifted_character(scan);
  return c >= 'a' && c <= 'z';
}

// A main-block key with Alt held: character 0 and a scan code, as the
// enhanced keyboard services report it.
bool alt_main_block(uint8_t scan, KeyEvent& key) {
  const uint8_t c = unshifted_character(scan);
  key.character = 0;
  if (c >= '1' && c <= '9') {
    key.scan = static_cast<uint8_t>(kScanAlt1 + (c - '1'));
  } else if (c == '0') {
    key.scan = kScanAlt1 + 9;
  } else if (c == '-') {
    key.scan = kScanAltMinus;
  } else if (c == '=') {
    key.scan = kScanAltEquals;
  } else if (scan == kScanTab) {
    key.scan = 165;
  } else if (scan == kScanSpace) {
    key.character = ' ';  // Alt+Space types a plain space
    key.scan = kScanSpace;
  } else {
    key.scan = scan;
  }
  return true;
}

// A main-block key with Ctrl held: the control characters of the PC keyboard.
bool ctrl_main_block(uint8_t scan, KeyEvent& key) {
  const uint8_t c = unshifted_character(scan);
  key.scan = scan;
  if (c >= 'a' && c <= 'z') {
    key.character = static_cast<uint8_t>(c - 'a' + 1);
    return true;
  }
  switch (c) {
    case '[':
      key.character = 27;
      return true;
    case '\\':
      key.character = 28;
      return true;
    case ']':
      key.character = 29;
      return true;
    case '6':
      key.character = 30;
      return true;
    case '-':
      key.character = 31;
      return true;
    case '2':
      key.character = 0;
      return true;  // Ctrl+@ is the NUL character
    case '\r':
      key.character = 10;
      return true;
    case '\b':
      key.character = 127;
      return true;
    case 27:
      key.character = 27;
      return true;
    case ' ':
      key.character = ' ';
      return true;
    case '\t':
      key.character = 0;
      key.scan = 148;
      return true;
    default:
      return false;
  }
}

// The function keys' scan codes: plain, with Shift, with Ctrl, with Alt.
bool function_key(int number, bool shift, bool ctrl, bool alt, KeyEvent& key) {
  key.character = 0;
  if (number <= 10) {
    const int base = alt ? 104 : ctrl ? 94 : shift ? 84 : kScanF1;
    key.scan = static_cast<uint8_t>(base + number - 1);
  } else {
    const int base = alt ? 139 : ctrl ? 137 : shift ? 135 : kScanF11;
    key.scan = static_cast<uint8_t>(base + number - 11);
  }
  return true;
}

// A navigation key: its scan code alone, with Ctrl and with Alt (0: none).
struct NavigationKey {
  uint8_t plain, ctrl, alt;
};

constexpr NavigationKey kHome{kScanHome, kScanCtrlHome, 151};
constexpr NavigationKey kUp{kScanUp, 141, 152};
constexpr NavigationKey kPageUp{kScanPageUp, 132, 153};
constexpr NavigationKey kLeft{kScanLeft, kScanCtrlLeft, 155};
constexpr NavigationKey kRight{kScanRight, kScanCtrlRight, 157};
constexpr NavigationKey kEnd{kScanEnd, kScanCtrlEnd, 159};
constexpr NavigationKey kDown{kScanDown, 145, 160};
constexpr NavigationKey kPageDown{kScanPageDown, 118, 161};
constexpr NavigationKey kInsert{kScanInsert, 146, 162};
constexpr NavigationKey kDelete{kScanDelete, 147, 163};

bool gray_navigation_key(SDL_Scancode scancode, NavigationKey& nav) {
  switch (scancode) {
    case SDL_SCANCODE_HOME:
      nav = kHome;
      return true;
    case SDL_SCANCODE_UP:
      nav = kUp;
      return true;
    case SDL_SCANCODE_PAGEUP:
      nav = kPageUp;
      return true;
    case SDL_SCANCODE_LEFT:
      nav = kLeft;
      return true;
    case SDL_SCANCODE_RIGHT:
      nav = kRight;
      return true;
    case SDL_SCANCODE_END:
      nav = kEnd;
      return true;
    case SDL_SCANCODE_DOWN:
      nav = kDown;
      return true;
    case SDL_SCANCODE_PAGEDOWN:
      nav = kPageDown;
      return true;
    case SDL_SCANCODE_INSERT:
      nav = kInsert;
      return true;
    case SDL_SCANCODE_DELETE:
      nav = kDelete;
      return true;
    default:
      return false;
  }
}

bool navigation(const NavigationKey& nav, bool ctrl, bool alt, KeyEvent& key) {
  key.character = 0;
  key.scan = alt ? nav.alt : ctrl ? nav.ctrl : nav.plain;
  return key.scan != 0;
}

// A keypad digit or point key: its character with Num Lock, and the
// navigation key it is without (keypad 5 has none).
struct KeypadKey {
  SDL_Scancode scancode;
  uint8_t character;
  uint8_t scan;
  NavigationKey nav;
};

constexpr KeypadKey kKeypadKeys[] = {
    {SDL_SCANCODE_KP_7, '7', kScanHome, kHome},
    {SDL_SCANCODE_KP_8, '8', kScanUp, kUp},
    {SDL_SCANCODE_KP_9, '9', kScanPageUp, kPageUp},
    {SDL_SCANCODE_KP_4, '4', kScanLeft, kLeft},
    {SDL_SCANCODE_KP_5, '5', 76, {0, 143, 0}},
    {SDL_SCANCODE_KP_6, '6', kScanRight, kRight},
    {SDL_SCANCODE_KP_1, '1', kScanEnd, kEnd},
    {SDL_SCANCODE_KP_2, '2', kScanDown, kDown},
    {SDL_SCANCODE_KP_3, '3', kScanPageDown, kPageDown},
    {SDL_SCANCODE_KP_0, '0', kScanInsert, kInsert},
    {SDL_SCANCODE_KP_PERIOD, '.', kScanDelete, kDelete},
};

// The keypad's operator keys and its Enter: character and scan code alone,
// the codes with Ctrl, and the scan code with Alt.
struct KeypadOperator {
  SDL_Scancode scancode;
  uint8_t character, scan;
  uint8_t ctrl_character, ctrl_scan;
  uint8_t alt_scan;
};

constexpr KeypadOperator kKeypadOperators[] = {
    {SDL_SCANCODE_KP_DIVIDE, '/', 53, 0, 149, 164},
    {SDL_SCANCODE_KP_MULTIPLY, '*', 55, 0, 150, 55},
    {SDL_SCANCODE_KP_MINUS, '-', 74, 0, 142, 74},
    {SDL_SCANCODE_KP_PLUS, '+', 78, 0, 144, 78},
    {SDL_SCANCODE_KP_ENTER, '\r', kScanEnter, 10, kScanEnter, 166},
};

bool keypad_key(SDL_Scancode scancode, bool shift, bool ctrl, bool alt, bool num_lock,
                KeyEvent& key) {
  for (const KeypadOperator& op : kKeypadOperators) {
    if (op.scancode != scancode) continue;
    if (alt) {
      key.character = 0;
      key.scan = op.alt_scan;
    } else if (ctrl) {
      key.character = op.ctrl_character;
      key.scan = op.ctrl_scan;
    } else {
      key.character = op.character;
      key.scan = op.scan;
    }
    return true;
  }
  for (const KeypadKey& pad : kKeypadKeys) {
    if (pad.scancode != scancode) continue;
    // Alt with the keypad digits composed character codes on the PC; that is
    // not offered here, so those keys give nothing.
    if (alt) return false;
    // Shift turns the keypad the other way, as on a PC.
    if (num_lock != shift && !ctrl) {
      key.character = pad.character;
      key.scan = pad.scan;
      return true;
    }
    return navigation(pad.nav, ctrl, false, key);
  }
  return false;
}

// Alt: the left Alt; the right one, or a level-3 shift of the layout, only
// when the right Alt key is not held (another key of the layout gave it).
bool alt_held(Uint16 modifiers, bool right_alt_down) {
  if (modifiers & KMOD_LALT) return true;
  return !right_alt_down && (modifiers & (KMOD_RALT | KMOD_MODE)) != 0;
}

uint8_t shift_state(Uint16 modifiers, bool right_alt_down) {
  uint8_t bits = 0;
  if (modifiers & KMOD_RSHIFT) bits |= kShiftRight;
  if (modifiers & KMOD_LSHIFT) bits |= kShiftLeft;
  if (modifiers & KMOD_CTRL) bits |= kShiftCtrl;
  if (alt_held(modifiers, right_alt_down)) bits |= kShiftAlt;
  if (right_alt_down) bits |= kShiftAltGr;
  if (modifiers & KMOD_CAPS) bits |= kShiftCapsLock;
  return bits;
}

bool translate(SDL_Scancode scancode, Uint16 modifiers, bool right_alt_down, KeyEvent& key) {
  const bool shift = (modifiers & KMOD_SHIFT) != 0;
  const bool ctrl = (modifiers & KMOD_CTRL) != 0;
  const bool alt = alt_held(modifiers, right_alt_down);
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10) {
    return function_key(scancode - SDL_SCANCODE_F1 + 1, shift, ctrl, alt, key);
  }
  if (scancode == SDL_SCANCODE_F11 || scancode == SDL_SCANCODE_F12) {
    return function_key(scancode - SDL_SCANCODE_F11 + 11, shift, ctrl, alt, key);
  }
  NavigationKey nav{};
  if (gray_navigation_key(scancode, nav)) return navigation(nav, ctrl, alt, key);
  if (keypad_key(scancode, shift, ctrl, alt, (modifiers & KMOD_NUM) != 0, key)) return true;
  const uint8_t scan = main_block_scan(scancode);
  if (scan == 0) return false;
  if (right_alt_down && altgr_key_for(unshifted_character(scan), key)) return true;
  if (alt) return alt_main_block(scan, key);
  if (ctrl) return ctrl_main_block(scan, key);
  if (scan == kScanTab && shift) {
    key.character = 0;  // Shift+Tab is the back-tab key
    key.scan = kScanTab;
    return true;
  }
  // Caps Lock turns the letters only, and Shift turns them back.
  const bool upper = is_letter_scan(scan) && (modifiers & KMOD_CAPS) ? !shift : shift;
  key.character = upper ? shifted_character(scan) : unshifted_character(scan);
  key.scan = scan;
  return true;
}

}  // namespace

bool translate_sdl_key(SDL_Scancode scancode, Uint16 modifiers, bool right_alt_down,
                       KeyEvent& key) {
  KeyEvent result;
  if (!translate(scancode, modifiers, right_alt_down, result)) return false;
  result.shift = shift_state(modifiers, right_alt_down);
  key = result;
  return true;
}

}  // namespace platform

// SPDX-License-Identifier: GPL-2.0-or-later
// PC key codes: the character and BIOS scan code a US-layout PC keyboard
// reports for each key, shared by the window backend and the key scripts.
#pragma once

#include <string>

#include "platform/platform.h"

namespace platform {

enum ScanCode : uint8_t {
  kScanEsc = 1,
  kScanBackspace = 14,
  kScanTab = 15,
  kScanEnter = 28,
  kScanSpace = 57,
  kScanF1 = 59,
  kScanHome = 71,
  kScanUp = 72,
  kScanPageUp = 73,
  kScanLeft = 75,
  kScanRight = 77,
  kScanEnd = 79,
  kScanDown = 80,
  kScanPageDown = 81,
  kScanInsert = 82,
  kScanDelete = 83,
  kScanCtrlLeft = 115,
  kScanCtrlRight = 116,
  kScanCtrlEnd = 117,
  kScanCtrlHome = 119,
  kScanAlt1 = 120,  // Alt+1 to Alt+9 are 120 to 128, Alt+0 is 129
  kScanAltMinus = 130,
  kScanAltEquals = 131,
  kScanF11 = 133,
  kScanF12 = 134,
  // AltGr (the right Alt) with a main-block key that types a character: this
  // plus the key's unshifted character, 167 (the apostrophe) to 250 (z),
  // above every other code of the table.
  kScanAltGrBase = 128,
};

// The key that types an ASCII character (with Shift where needed); false for
// a character no key types.
bool key_for_character(uint8_t character, KeyEvent& key);
// The scan code of the key whose unshifted character is c ('a', '1', ';' ...), 0 if none.
uint8_t scan_of_unshifted(uint8_t c);
// The character a key gives without and with Shift, by scan code; 0 if none.
uint8_t unshifted_character(uint8_t scan);
uint8_t shifted_character(uint8_t scan);
// The AltGr key of the main-block key whose unshifted character is c
// ('e', ']', '-' ...): character 0 and kScanAltGrBase + c. False for the keys
// that type no printable character (Esc, Enter, Backspace, Tab, Space).
bool altgr_key_for(uint8_t c, KeyEvent& key);
// A key by its script name: "Enter", "F5", "Ctrl+A", "Alt+=", "Ctrl+Left",
// "AltGr+E", "AltGr+]" ...
bool key_for_name(const std::string& name, KeyEvent& key);

}  // namespace platform

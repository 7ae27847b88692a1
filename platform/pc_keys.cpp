// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pc_keys.h"

#include <cstdlib>
#include <string>

namespace platform {
namespace {

// Unshifted and shifted characters of the main block, indexed by scan code 0 to 57.
constexpr char kUnshifted[] =
    "\0\x1b"
    "1234567890-=\b\t"
    "qwertyuiop[]\r\0"
    "asdfghjkl;'`\0\\"
    "zxcvbnm,./\0*\0 ";
// Must stay in step with kUnshifted: index 2 is '1' there and '!' here. A zero holds the place of
// a key that types nothing, such as scan code 29.
constexpr char kShifted[] =
    "\0\x1b"
    "!@#$%^&*()_+\b\t"
    "QWERTYUIOP{}\r\0"
    "ASDFGHJKL:\"~\0|"
    "ZXCVBNM<>?\0*\0 ";
constexpr int kMainKeys = 58;
// One character dropped or added would shift every later scan code; the extra 1 is the terminating
// zero.
static_assert(sizeof kUnshifted == kMainKeys + 1 && sizeof kShifted == kMainKeys + 1);

struct NamedKey {
  const char* name;
  uint8_t character;
  uint8_t scan;
};

// Keys with character 0 are told apart by scan code alone. F11 and F12 are listed because their
// codes do not follow on from F10's 68.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", 13, kScanEnter},
    {"Esc", 27, kScanEsc},
    {"Backspace", 8, kScanBackspace},
    {"Tab", 9, kScanTab},
    {"Space", 32, kScanSpace},
    {"Up", 0, kScanUp},
    {"Down", 0, kScanDown},
    {"Left", 0, kScanLeft},
    {"Right", 0, kScanRight},
    {"Home", 0, kScanHome},
    {"End", 0, kScanEnd},
    {"PgUp", 0, kScanPageUp},
    {"PgDn", 0, kScanPageDown},
    {"Ins", 0, kScanInsert},
    {"Del", 0, kScanDelete},
    {"Ctrl+Left", 0, kScanCtrlLeft},
    {"Ctrl+Right", 0, kScanCtrlRight},
    {"Ctrl+Home", 0, kScanCtrlHome},
    {"Ctrl+End", 0, kScanCtrlEnd},
    {"Alt+=", 0, kScanAltEquals},
    {"Alt+-", 0, kScanAltMinus},
    {"F11", 0, kScanF11},
    {"F12", 0, kScanF12},
};

}  // namespace

uint8_t unshifted_character(uint8_t scan) {
  // Codes past the main block, such as F1's 59, give 0 instead of reading beyond the table.
  return scan < kMainKeys ? static_cast<uint8_t>(kUnshifted[scan]) : 0;
}

uint8_t shifted_character(uint8_t scan) {
  return scan < kMainKeys ? static_cast<uint8_t>(kShifted[scan]) : 0;
}

uint8_t scan_of_unshifted(uint8_t c) {
  // Starts at 1 because 0 is the answer for no key.
  for (int scan = 1; scan < kMainKeys; ++scan) {
    if (static_cast<uint8_t>(kUnshifted[scan]) == c) return static_cast<uint8_t>(scan);
  }
  return 0;
}

bool key_for_character(uint8_t character, KeyEvent& key) {
  // Zero fills the gaps in both tables, so without this test it would match scan code 29.
  if (character == 0) return false;
  for (int scan = 1; scan < kMainKeys; ++scan) {
    // The lowest scan code wins, and at each code the unshifted character is tried first. '*'
    // therefore becomes Shift with scan code 9, not the unshifted key at 55, and a space needs no
    // Shift.
    if (static_cast<uint8_t>(kUnshifted[scan]) == character) {
      key = {character, static_cast<uint8_t>(scan), 0};
      return true;
    }
    if (static_cast<uint8_t>(kShifted[scan]) == character) {
      key = {character, static_cast<uint8_t>(scan), kShiftLeft};
      return true;
    }
  }
  return false;
}

bool altgr_key_for(uint8_t c, KeyEvent& key) {
  if (c <= ' ' || c > '~' || scan_of_unshifted(c) == 0) return false;
  key = {0, static_cast<uint8_t>(kScanAltGrBase + c), kShiftAltGr};
  return true;
}

bool key_for_name(const std::string& name, KeyEvent& key) {
  for (const NamedKey& named : kNamedKeys) {
    if (name == named.name) {
      key = {named.character, named.scan, 0};
      return true;
    }
  }
  if (name.size() >= 2 && name[0] == 'F') {
    const int n = std::atoi(name.c_str() + 1);
    // The digits after the F must be the number's own ("F01" names no key).
    if (n >= 1 && n <= 10 && name.compare(1, std::string::npos, std::to_string(n)) == 0) {
      key = {0, static_cast<uint8_t>(kScanF1 + n - 1), 0};
      return true;
    }
  }
  // AltGr with a key named by its US character, letters in capitals.
  if (name.size() == 7 && name.rfind("AltGr+", 0) == 0) {
    const char c = name[6];
    if (c >= 'a' && c <= 'z') return false;
    return altgr_key_for(static_cast<uint8_t>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c), key);
  }
  const bool ctrl = name.rfind("Ctrl+", 0) == 0;
  const bool alt = name.rfind("Alt+", 0) == 0;
  const std::string rest = ctrl ? name.substr(5) : alt ? name.substr(4) : std::string();
  if (rest.size() == 1) {
    const char c = rest[0];
    if (c >= 'A' && c <= 'Z') {
      const uint8_t scan = scan_of_unshifted(static_cast<uint8_t>(c - 'A' + 'a'));
      key = {static_cast<uint8_t>(ctrl ? c - 'A' + 1 : 0), scan,
             static_cast<uint8_t>(ctrl ? kShiftCtrl : kShiftAlt)};
      return true;
    }
    if (alt && c >= '0' && c <= '9') {
      const uint8_t scan = c == '0' ? kScanAlt1 + 9 : static_cast<uint8_t>(kScanAlt1 + c - '1');
      key = {0, scan, kShiftAlt};
      return true;
    }
  }
  return false;
}

}  // namespace platform

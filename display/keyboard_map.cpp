// SPDX-License-Identifier: GPL-2.0-or-later
#include "display/keyboard_map.h"

namespace keymap {

uint8_t keyboard_map[256];

namespace {

// The lower-case key of each letter, Aleph to Tav.
constexpr char kLetterKeys[27] = {'t', 'c', 'd', 's', 'v', 'u', 'z', 'j', 'y',
                                  'h', 'l', 'f', 'k', 'o', 'n', 'i', 'b', 'x',
                                  'g', ';', 'p', '.', 'm', 'e', 'r', 'a', ','};

}  // namespace

void build_keyboard_map() {
  for (int i = 0; i < 256; ++i) keyboard_map[i] = static_cast<uint8_t>(i);
  // Lower-case letter keys and the punctuation keys that type letters.
  for (int i = 0; i < 27; ++i) {
    keyboard_map[static_cast<uint8_t>(kLetterKeys[i])] = static_cast<uint8_t>(kAleph + i);
  }
  // Punctuation that moves to other keys, as on the Israeli layout.
  const auto key = [](char c) { return static_cast<uint8_t>(c); };
  keyboard_map[key('/')] = '.';
  keyboard_map[key('q')] = '/';
  keyboard_map[key('w')] = '\'';
  keyboard_map[key('\'')] = ',';
  // Upper case: the same letter; the shifted comma key types Tav too.
  for (int c = 'A'; c <= 'Z'; ++c) keyboard_map[c] = keyboard_map[c - 'A' + 'a'];
  keyboard_map[key('<')] = kTav;
}

uint8_t key_for_display_code(uint8_t code) {
  for (int c = 0; c < 128; ++c) {
    if (keyboard_map[c] == code) return static_cast<uint8_t>(c);
  }
  return 0;
}

}  // namespace keymap

// SPDX-License-Identifier: GPL-2.0-or-later
#include "display/keyboard_map.h"

namespace keymap {

namespace {

// The lower-case key of each letter, Aleph to Tav.
constexpr char kLetterKeys[27] = {'t', 'c', 'd', 's', 'v', 'u', 'z', 'j', 'y',
                                  'h', 'l', 'f', 'k', 'o', 'n', 'i', 'b', 'x',
                                  'g', ';', 'p', '.', 'm', 'e', 'r', 'a', ','};

constexpr std::array<uint8_t, 256> map_keys() {
  std::array<uint8_t, 256> map{};
  for (int i = 0; i < 256; ++i) map[i] = static_cast<uint8_t>(i);
  // Lower-case letter keys and the punctuation keys that type letters.
  for (int i = 0; i < 27; ++i) {
    map[static_cast<uint8_t>(kLetterKeys[i])] = static_cast<uint8_t>(kAleph + i);
  }
  // Punctuation that moves to other keys, as on the Israeli layout.
  const auto key = [](char c) { return static_cast<uint8_t>(c); };
  map[key('/')] = '.';
  map[key('q')] = '/';
  map[key('w')] = '\'';
  map[key('\'')] = ',';
  // Upper case: the same letter; the shifted comma key types Tav too.
  for (int c = 'A'; c <= 'Z'; ++c) map[c] = map[c - 'A' + 'a'];
  map[key('<')] = kTav;
  return map;
}

}  // namespace

constinit const std::array<uint8_t, 256> keyboard_map = map_keys();

uint8_t key_for_display_code(uint8_t code) {
  for (int c = 0; c < 128; ++c) {
    if (keyboard_map[c] == code) return static_cast<uint8_t>(c);
  }
  return 0;
}

}  // namespace keymap

// SPDX-License-Identifier: GPL-2.0-or-later
// The Hebrew keyboard map and its reverse lookup.
#include <gtest/gtest.h>

#include "display/keyboard_map.h"

namespace {

using keymap::display_code_of;

TEST(KeyboardMap, KeysTypeTheirLettersAndPunctuation) {
  struct Case {
    char key;
    int code;
  };
  const Case cases[] = {
      {'t', keymap::kAleph},
      {'T', keymap::kAleph},
      {'c', keymap::kBet},
      {'a', keymap::kShin},
      {',', keymap::kTav},
      {'<', keymap::kTav},
      {';', keymap::kPeySofit},
      {'.', keymap::kTsadikSofit},
      {'l', keymap::kKaphSofit},
      {'e', keymap::kKof},
      {'/', '.'},
      {'q', '/'},
      {'Q', '/'},
      {'w', '\''},
      {'W', '\''},
      {'\'', ','},
      {'>', '>'},
      {':', ':'},
      {'?', '?'},
      {'"', '"'},
      {'1', '1'},
      {' ', ' '},
      {13, 13},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(display_code_of(static_cast<uint8_t>(c.key)), c.code) << "key " << c.key;
  }
}

TEST(KeyboardMap, EveryLetterHasOneLowerAndOneUpperCaseKey) {
  int changed = 0;
  for (int c = 0; c < 256; ++c) changed += keymap::keyboard_map[c] != c;
  // 26 lower-case and 26 upper-case letter keys, and , ; . / ' <
  EXPECT_EQ(changed, 58);
  for (int code = keymap::kAleph; code <= keymap::kTav; ++code) {
    int keys = 0;
    for (int c = 0; c < 128; ++c) keys += keymap::keyboard_map[c] == code;
    EXPECT_GE(keys, 1) << "letter " << code;
  }
}

TEST(KeyboardMap, DisplayCodesAboveAsciiPassUnchanged) {
  for (int c = 128; c < 256; ++c) EXPECT_EQ(display_code_of(static_cast<uint8_t>(c)), c);
}

TEST(KeyboardMap, ReverseLookupTakesTheFirstKeyInCharacterOrder) {
  EXPECT_EQ(keymap::key_for_display_code(','), '\'');            // the apostrophe key types a comma
  EXPECT_EQ(keymap::key_for_display_code(keymap::kAleph), 'T');  // upper case comes first
  EXPECT_EQ(keymap::key_for_display_code(keymap::kTav), ',');    // before "<"
  EXPECT_EQ(keymap::key_for_display_code(keymap::kPeySofit), ';');
  EXPECT_EQ(keymap::key_for_display_code('.'), '/');
}

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// Key positions and modifiers of the window system turned into the
// character and scan code a US-layout PC keyboard reports.
#include "platform/sdl_key_translation.h"

#include <gtest/gtest.h>

#include <string>

#include <SDL_keyboard.h>

#include "platform/pc_keys.h"

namespace {

using platform::KeyEvent;
using platform::translate_sdl_key;

struct KeyCase {
  const char* what;
  SDL_Scancode scancode;
  Uint16 modifiers;
  int character;
  int scan;
  bool right_alt_down = false;  // the right Alt key held, by its place
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of KeyCase.
// Without it a failing row would be shown as raw bytes instead of its label.
void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.what;
}

// Carries only the parameter. The TESTs further down share its name but not this class: they run
// under KeyTranslation, the table's rows under Cases/KeyTranslation.
class KeyTranslation : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTranslation, GivesThePcKey) {
  const KeyCase& c = GetParam();
  KeyEvent key;
  ASSERT_TRUE(translate_sdl_key(c.scancode, c.modifiers, c.right_alt_down, key));
  EXPECT_EQ(key.character, c.character);
  EXPECT_EQ(key.scan, c.scan);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyTranslation,
    testing::Values(
        // Letters by position: the Hebrew desktop layout plays no part.
        KeyCase{"a", SDL_SCANCODE_A, KMOD_NONE, 'a', 30},
        KeyCase{"Shift+a", SDL_SCANCODE_A, KMOD_LSHIFT, 'A', 30},
        KeyCase{"Caps a", SDL_SCANCODE_A, KMOD_CAPS, 'A', 30},
        KeyCase{"Caps Shift a", SDL_SCANCODE_A, KMOD_CAPS | KMOD_RSHIFT, 'a', 30},
        KeyCase{"Caps 1 stays a digit", SDL_SCANCODE_1, KMOD_CAPS, '1', 2},
        KeyCase{"Caps ; stays", SDL_SCANCODE_SEMICOLON, KMOD_CAPS, ';', 39},
        KeyCase{"Shift+1", SDL_SCANCODE_1, KMOD_LSHIFT, '!', 2},
        KeyCase{"Shift+'", SDL_SCANCODE_APOSTROPHE, KMOD_LSHIFT, '"', 40},
        KeyCase{",", SDL_SCANCODE_COMMA, KMOD_NONE, ',', 51},
        KeyCase{"`", SDL_SCANCODE_GRAVE, KMOD_NONE, '`', 41},
        KeyCase{"key beside left Shift", SDL_SCANCODE_NONUSBACKSLASH, KMOD_NONE, '\\', 43},
        KeyCase{"Space", SDL_SCANCODE_SPACE, KMOD_NONE, ' ', 57},
        // Enter, Esc, Backspace, Tab.
        KeyCase{"Enter", SDL_SCANCODE_RETURN, KMOD_NONE, 13, 28},
        KeyCase{"Esc", SDL_SCANCODE_ESCAPE, KMOD_NONE, 27, 1},
        KeyCase{"Backspace", SDL_SCANCODE_BACKSPACE, KMOD_NONE, 8, 14},
        KeyCase{"Tab", SDL_SCANCODE_TAB, KMOD_NONE, 9, 15},
        KeyCase{"Shift+Tab", SDL_SCANCODE_TAB, KMOD_LSHIFT, 0, 15},
        // Ctrl.
        KeyCase{"Ctrl+A", SDL_SCANCODE_A, KMOD_LCTRL, 1, 30},
        KeyCase{"Ctrl+Z", SDL_SCANCODE_Z, KMOD_RCTRL, 26, 44},
        KeyCase{"Ctrl+Shift+C", SDL_SCANCODE_C, KMOD_LCTRL | KMOD_LSHIFT, 3, 46},
        KeyCase{"Ctrl+Caps+C", SDL_SCANCODE_C, KMOD_LCTRL | KMOD_CAPS, 3, 46},
        KeyCase{"Ctrl+[", SDL_SCANCODE_LEFTBRACKET, KMOD_LCTRL, 27, 26},
        KeyCase{"Ctrl+Enter", SDL_SCANCODE_RETURN, KMOD_LCTRL, 10, 28},
        KeyCase{"Ctrl+Backspace", SDL_SCANCODE_BACKSPACE, KMOD_LCTRL, 127, 14},
        // Alt: character 0 and the BIOS scan code.
        KeyCase{"Alt+A", SDL_SCANCODE_A, KMOD_LALT, 0, 30},
        KeyCase{"Alt+E", SDL_SCANCODE_E, KMOD_LALT, 0, 18},
        KeyCase{"Alt+I", SDL_SCANCODE_I, KMOD_LALT, 0, 23},
        KeyCase{"Alt+O", SDL_SCANCODE_O, KMOD_LALT, 0, 24},
        KeyCase{"Alt+U", SDL_SCANCODE_U, KMOD_LALT, 0, 22},
        KeyCase{"Alt+D", SDL_SCANCODE_D, KMOD_LALT, 0, 32},
        KeyCase{"Alt+H", SDL_SCANCODE_H, KMOD_RALT, 0, 35},
        KeyCase{"Alt+Shift+H", SDL_SCANCODE_H, KMOD_LALT | KMOD_LSHIFT, 0, 35},
        KeyCase{"Ctrl+Alt+H is Alt+H", SDL_SCANCODE_H, KMOD_LALT | KMOD_LCTRL, 0, 35},
        KeyCase{"Alt+=", SDL_SCANCODE_EQUALS, KMOD_LALT, 0, 131},
        KeyCase{"Alt+-", SDL_SCANCODE_MINUS, KMOD_LALT, 0, 130},
        KeyCase{"Alt+1", SDL_SCANCODE_1, KMOD_LALT, 0, 120},
        KeyCase{"Alt+9", SDL_SCANCODE_9, KMOD_LALT, 0, 128},
        KeyCase{"Alt+0", SDL_SCANCODE_0, KMOD_LALT, 0, 129},
        // The right Alt key is AltGr whatever the layout calls it: 128 + the
        // US key's character; keys that type no character come as without it.
        KeyCase{"AltGr+E", SDL_SCANCODE_E, KMOD_RALT, 0, 229, true},
        KeyCase{"AltGr+E as a level-3 shift", SDL_SCANCODE_E, KMOD_MODE, 0, 229, true},
        KeyCase{"AltGr+E as a compose key", SDL_SCANCODE_E, KMOD_NONE, 0, 229, true},
        KeyCase{"AltGr+Shift+E", SDL_SCANCODE_E, KMOD_MODE | KMOD_LSHIFT, 0, 229, true},
        KeyCase{"AltGr+Ctrl+E", SDL_SCANCODE_E, KMOD_MODE | KMOD_LCTRL, 0, 229, true},
        KeyCase{"AltGr with left Alt", SDL_SCANCODE_E, KMOD_MODE | KMOD_LALT, 0, 229, true},
        KeyCase{"AltGr+]", SDL_SCANCODE_RIGHTBRACKET, KMOD_MODE, 0, 221, true},
        KeyCase{"AltGr+\\", SDL_SCANCODE_BACKSLASH, KMOD_MODE, 0, 220, true},
        KeyCase{"AltGr+\\ beside left Shift", SDL_SCANCODE_NONUSBACKSLASH, KMOD_MODE, 0, 220, true},
        KeyCase{"AltGr+-", SDL_SCANCODE_MINUS, KMOD_MODE, 0, 173, true},
        KeyCase{"AltGr+7", SDL_SCANCODE_7, KMOD_MODE, 0, 183, true},
        KeyCase{"AltGr+'", SDL_SCANCODE_APOSTROPHE, KMOD_MODE, 0, 167, true},
        KeyCase{"AltGr+Space", SDL_SCANCODE_SPACE, KMOD_MODE, ' ', 57, true},
        KeyCase{"AltGr+Enter", SDL_SCANCODE_RETURN, KMOD_MODE, 13, 28, true},
        KeyCase{"AltGr+Backspace", SDL_SCANCODE_BACKSPACE, KMOD_MODE, 8, 14, true},
        KeyCase{"AltGr+Esc", SDL_SCANCODE_ESCAPE, KMOD_RALT, 27, 1, true},
        KeyCase{"AltGr+F1 is F1", SDL_SCANCODE_F1, KMOD_RALT, 0, 59, true},
        KeyCase{"AltGr+Left", SDL_SCANCODE_LEFT, KMOD_MODE, 0, 75, true},
        KeyCase{"left Alt with AltGr held on F1", SDL_SCANCODE_F1, KMOD_MODE | KMOD_LALT, 0, 104,
                true},
        // Function keys.
        KeyCase{"F1", SDL_SCANCODE_F1, KMOD_NONE, 0, 59},
        KeyCase{"F10", SDL_SCANCODE_F10, KMOD_NONE, 0, 68},
        KeyCase{"F11", SDL_SCANCODE_F11, KMOD_NONE, 0, 133},
        KeyCase{"F12", SDL_SCANCODE_F12, KMOD_NONE, 0, 134},
        KeyCase{"Shift+F1", SDL_SCANCODE_F1, KMOD_LSHIFT, 0, 84},
        KeyCase{"Ctrl+F1", SDL_SCANCODE_F1, KMOD_LCTRL, 0, 94},
        KeyCase{"Alt+F10", SDL_SCANCODE_F10, KMOD_LALT, 0, 113},
        // Navigation keys, plain and with Ctrl.
        KeyCase{"Home", SDL_SCANCODE_HOME, KMOD_NONE, 0, 71},
        KeyCase{"Up", SDL_SCANCODE_UP, KMOD_NONE, 0, 72},
        KeyCase{"PgUp", SDL_SCANCODE_PAGEUP, KMOD_NONE, 0, 73},
        KeyCase{"Left", SDL_SCANCODE_LEFT, KMOD_NONE, 0, 75},
        KeyCase{"Right", SDL_SCANCODE_RIGHT, KMOD_NONE, 0, 77},
        KeyCase{"End", SDL_SCANCODE_END, KMOD_NONE, 0, 79},
        KeyCase{"Down", SDL_SCANCODE_DOWN, KMOD_NONE, 0, 80},
        KeyCase{"PgDn", SDL_SCANCODE_PAGEDOWN, KMOD_NONE, 0, 81},
        KeyCase{"Ins", SDL_SCANCODE_INSERT, KMOD_NONE, 0, 82},
        KeyCase{"Del", SDL_SCANCODE_DELETE, KMOD_NONE, 0, 83},
        KeyCase{"Shift+Del", SDL_SCANCODE_DELETE, KMOD_LSHIFT, 0, 83},
        KeyCase{"Ctrl+Left", SDL_SCANCODE_LEFT, KMOD_LCTRL, 0, 115},
        KeyCase{"Ctrl+Right", SDL_SCANCODE_RIGHT, KMOD_LCTRL, 0, 116},
        KeyCase{"Ctrl+End", SDL_SCANCODE_END, KMOD_LCTRL, 0, 117},
        KeyCase{"Ctrl+Home", SDL_SCANCODE_HOME, KMOD_RCTRL, 0, 119},
        KeyCase{"Ctrl+PgDn", SDL_SCANCODE_PAGEDOWN, KMOD_LCTRL, 0, 118},
        KeyCase{"Ctrl+PgUp", SDL_SCANCODE_PAGEUP, KMOD_LCTRL, 0, 132},
        // The keypad: digits with Num Lock, navigation without, and Shift
        // turning it the other way.
        KeyCase{"keypad 7 Num Lock", SDL_SCANCODE_KP_7, KMOD_NUM, '7', 71},
        KeyCase{"keypad 7", SDL_SCANCODE_KP_7, KMOD_NONE, 0, 71},
        KeyCase{"keypad 7 Num Lock Shift", SDL_SCANCODE_KP_7, KMOD_NUM | KMOD_LSHIFT, 0, 71},
        KeyCase{"keypad 8 Shift", SDL_SCANCODE_KP_8, KMOD_LSHIFT, '8', 72},
        KeyCase{"keypad 4 Ctrl", SDL_SCANCODE_KP_4, KMOD_NUM | KMOD_LCTRL, 0, 115},
        KeyCase{"keypad . Num Lock", SDL_SCANCODE_KP_PERIOD, KMOD_NUM, '.', 83},
        KeyCase{"keypad .", SDL_SCANCODE_KP_PERIOD, KMOD_NONE, 0, 83},
        KeyCase{"keypad 5 Num Lock", SDL_SCANCODE_KP_5, KMOD_NUM, '5', 76},
        KeyCase{"keypad Enter", SDL_SCANCODE_KP_ENTER, KMOD_NONE, 13, 28},
        KeyCase{"keypad +", SDL_SCANCODE_KP_PLUS, KMOD_NONE, '+', 78},
        KeyCase{"keypad /", SDL_SCANCODE_KP_DIVIDE, KMOD_NUM, '/', 53}));

TEST(KeyTranslation, KeysThatGiveNothing) {
  const struct {
    SDL_Scancode scancode;
    Uint16 modifiers;
  } silent[] = {
      {SDL_SCANCODE_LSHIFT, KMOD_LSHIFT}, {SDL_SCANCODE_RCTRL, KMOD_RCTRL},
      {SDL_SCANCODE_LALT, KMOD_LALT},     {SDL_SCANCODE_RALT, KMOD_MODE},
      {SDL_SCANCODE_CAPSLOCK, KMOD_CAPS}, {SDL_SCANCODE_NUMLOCKCLEAR, KMOD_NUM},
      {SDL_SCANCODE_KP_5, KMOD_NONE},     {SDL_SCANCODE_COMMA, KMOD_LCTRL},
      {SDL_SCANCODE_1, KMOD_LCTRL},       {SDL_SCANCODE_KP_3, KMOD_NUM | KMOD_LALT},
  };
  for (const auto& s : silent) {
    KeyEvent key{99, 99, 99};
    EXPECT_FALSE(translate_sdl_key(s.scancode, s.modifiers, false, key))
        << SDL_GetScancodeName(s.scancode);
    EXPECT_EQ(key.character, 99) << "a key that gives nothing leaves the event alone";
  }
}

TEST(KeyTranslation, ShiftStateBitsFollowTheModifiers) {
  KeyEvent key;
  ASSERT_TRUE(translate_sdl_key(SDL_SCANCODE_B, KMOD_RSHIFT | KMOD_CAPS, false, key));
  EXPECT_EQ(key.shift, platform::kShiftRight | platform::kShiftCapsLock);
  ASSERT_TRUE(translate_sdl_key(SDL_SCANCODE_B, KMOD_LSHIFT | KMOD_LCTRL | KMOD_RALT, false, key));
  EXPECT_EQ(key.shift, platform::kShiftLeft | platform::kShiftCtrl | platform::kShiftAlt);
  // The right Alt key held is AltGr, not Alt.
  ASSERT_TRUE(translate_sdl_key(SDL_SCANCODE_B, KMOD_MODE, true, key));
  EXPECT_EQ(key.shift, platform::kShiftAltGr);
}

TEST(KeyTranslation, EveryLetterKeyMatchesTheScriptsKey) {
  // The window and a key script must agree on every letter, plain, with Ctrl
  // and with AltGr.
  for (int i = 0; i < 26; ++i) {
    const auto scancode = static_cast<SDL_Scancode>(SDL_SCANCODE_A + i);
    KeyEvent typed;
    KeyEvent scripted;
    ASSERT_TRUE(translate_sdl_key(scancode, KMOD_NONE, false, typed));
    ASSERT_TRUE(platform::key_for_character(static_cast<uint8_t>('a' + i), scripted));
    EXPECT_EQ(typed.character, scripted.character);
    EXPECT_EQ(typed.scan, scripted.scan);
    const std::string name = std::string("Ctrl+") + static_cast<char>('A' + i);
    ASSERT_TRUE(translate_sdl_key(scancode, KMOD_LCTRL, false, typed));
    ASSERT_TRUE(platform::key_for_name(name, scripted));
    EXPECT_EQ(typed.character, scripted.character) << name;
    EXPECT_EQ(typed.scan, scripted.scan) << name;
    const std::string altgr = std::string("AltGr+") + static_cast<char>('A' + i);
    ASSERT_TRUE(translate_sdl_key(scancode, KMOD_MODE, true, typed));
    ASSERT_TRUE(platform::key_for_name(altgr, scripted));
    EXPECT_EQ(typed.character, scripted.character) << altgr;
    EXPECT_EQ(typed.scan, scripted.scan) << altgr;
  }
}

}  // namespace

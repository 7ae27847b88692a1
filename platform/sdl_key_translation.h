// SPDX-License-Identifier: GPL-2.0-or-later
// Turns a key press of the window system into the key a US-layout PC
// keyboard would report. Only the physical key position (the SDL scancode)
// and the modifier state count, never the desktop's keyboard layout, so a
// learner whose desktop types Hebrew still gets the Latin key characters the
// program maps itself.
#pragma once

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include "platform/platform.h"

namespace platform {

// Fills key and returns true for a key that a PC keyboard reports; false for
// keys it keeps to itself (Shift, Ctrl, Alt, Caps Lock alone) and for
// combinations that give nothing (Ctrl+comma, keypad 5 without Num Lock).
//
// right_alt_down tells whether the right Alt key is held, by its place: it
// is AltGr, the third level of the Israeli standard's layout, whatever the
// desktop's layout calls it (Alt, AltGr, a level-3 shift or a compose key).
// With it a main-block key that types a character gives character 0 and the
// scan pc_keys.h's kScanAltGrBase + the key's unshifted character; any other
// key comes as without it. Alt is then the left Alt alone.
bool translate_sdl_key(SDL_Scancode scancode, Uint16 modifiers, bool right_alt_down, KeyEvent& key);

}  // namespace platform

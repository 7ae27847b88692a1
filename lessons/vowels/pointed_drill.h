// SPDX-License-Identifier: GPL-2.0-or-later
// The typing drill over a pointed line: each letter, then its marks with
// AltGr in any order, judged keystroke by keystroke (lessons/vowels/pointed_keys.h).
#pragma once

#include <string>

namespace lessons {

// Shows a pointed line (display codes with their vowel row) right to left
// at y, as type_line does but at text scale 1, and lets the learner type it: the cursor stays
// under a letter until its marks are typed, a character with any key wrong
// keeps an inverted mark, every wrong key sounds. Returns the number of
// keys judged wrong; "+" ends the line at once with none. Every key judged
// goes to the practice record, each mark as a key of its own.
int type_pointed_line(int y, const std::string& text, const std::string& vowels);
// The keystrokes the line asks for: its characters and their marks.
int pointed_keystrokes(const std::string& text, const std::string& vowels);
// One pointed line at the big line height with the line's result, typed
// again as long as the learner asks to after too many errors.
void drill_pointed_line(const std::string& text, const std::string& vowels);

}  // namespace lessons

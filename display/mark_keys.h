// SPDX-License-Identifier: GPL-2.0-or-later
// The vowel marks of the Israeli standard's third level: AltGr (the right
// Alt) with a key puts one mark on the letter before it, by the key's place.
// A mark is named by a code of its own: a vowel mark by its display code
// (156 to 176), the dagesh and the two dots of Shin by the codes below,
// which no glyph, key character or letter has.
#pragma once

#include <cstdint>

namespace keymap {

constexpr uint8_t kDageshMark = 185;  // also the shuruk, in Vav
constexpr uint8_t kShinDotMark = 186;
constexpr uint8_t kSinDotMark = 187;

// The key that types the maqaf with AltGr; the program's documents write it
// as the hyphen.
constexpr char kMaqafKey = '-';

// A key of the third level: the US key's unshifted character and its mark.
struct MarkKey {
  char key;
  uint8_t mark;
};
// The fourteen marks a document holds, in the order the keys stand on the
// keyboard, row by row. (The standard also puts meteg on 7 and rafe on [,
// which documents do not hold.)
extern const MarkKey kMarkKeys[14];

// The mark AltGr types with the key whose unshifted US character is key,
// or 0 when it types none.
uint8_t mark_of_altgr_key(char key);
// The US key that types a mark with AltGr, or 0.
char altgr_key_of_mark(uint8_t mark);
// True for the code of a mark.
bool is_mark_code(uint8_t code);
// The mark's name in English, as the learner reads it ("qamats"); empty for
// a code that is no mark.
const char* mark_name(uint8_t mark);

}  // namespace keymap

// SPDX-License-Identifier: GPL-2.0-or-later
// The keys of the on-screen keyboard as last drawn in full: where each one
// stands, the character it carries and its Hebrew label, and a table from
// every character a key types to that key.
#pragma once

#include <cstdint>

namespace lessons {

struct KeyCap {
  int16_t x = 0;  // top left corner
  int16_t y = 0;
  uint8_t character = 0;
  uint8_t label = 0;  // display code of the Hebrew label
  // The colour the Hebrew label was last drawn in: the face colour when the
  // lesson hid it.
  int8_t label_color = -1;
};

constexpr int kMaxKeyCaps = 38;

// Characters of the keys that no letter row holds.
enum BoxCharacter : uint8_t { kTimerBoxCharacter = 0, kSpeedBoxCharacter = 2 };

// The character whose Hebrew a shifted punctuation key shows, and that also
// reaches the key (the apostrophe for the " key); 0 for any other key.
uint8_t unshifted_partner(uint8_t character);

// Starts a new set of key records (the lookup table keeps its entries).
void clear_key_caps();
// Registers a key at (x, y); a registration beyond the table's size is ignored.
void add_key(int x, int y, uint8_t character);
// The key that types character, or null.
const KeyCap* key_of(uint8_t character);
// The same record, for the drawing that notes how its label was drawn.
KeyCap* editable_key_of(uint8_t character);
int key_cap_count();
// Notes every key's Hebrew label as drawn in color (a picture put back whole).
void note_labels_drawn(int color);
const KeyCap& key_cap(int index);

void reset_key_caps();

}  // namespace lessons

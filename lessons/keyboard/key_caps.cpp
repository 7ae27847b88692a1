// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/keyboard/key_caps.h"

#include "display/keyboard_map.h"

namespace lessons {
namespace {

KeyCap g_caps[kMaxKeyCaps];
int g_count = 0;
const KeyCap* g_lookup[256] = {};

bool is_letter(uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

uint8_t unshifted_partner(uint8_t character) {
  switch (character) {
    case '"':
      return '\'';
    case '<':
      return ',';
    case '>':
      return '.';
    case '?':
      return '/';
    case ':':
      return ';';
    default:
      return 0;
  }
}

void clear_key_caps() {
  g_count = 0;
}

void add_key(int x, int y, uint8_t character) {
  if (g_count >= kMaxKeyCaps) return;
  KeyCap& cap = g_caps[g_count++];
  cap.x = static_cast<int16_t>(x);
  cap.y = static_cast<int16_t>(y);
  cap.character = character;
  cap.label_color = -1;
  const uint8_t partner = unshifted_partner(character);
  cap.label = keymap::display_code_of(partner ? partner : character);
  g_lookup[character] = &cap;
  if (is_letter(character)) {
    g_lookup[character | 0x20] = &cap;
    g_lookup[character & ~0x20] = &cap;
  }
  if (partner) g_lookup[partner] = &cap;
}

const KeyCap* key_of(uint8_t character) {
  return g_lookup[character];
}
KeyCap* editable_key_of(uint8_t character) {
  // The records themselves are not const; the table only hands them out so.
  return const_cast<KeyCap*>(g_lookup[character]);
}
void note_labels_drawn(int color) {
  for (int i = 0; i < g_count; ++i) g_caps[i].label_color = static_cast<int8_t>(color);
}
int key_cap_count() {
  return g_count;
}
const KeyCap& key_cap(int index) {
  return g_caps[index];
}

void reset_key_caps() {
  g_count = 0;
  for (const KeyCap*& entry : g_lookup) entry = nullptr;
}

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/passages/passage_keys.h"

#include "display/display_codes.h"
#include "display/keyboard_map.h"
#include "document/text_line.h"

namespace lessons {

uint8_t key_for_code(uint8_t c) {
  if (c == doc::kSoftLineEnd || c == doc::kHardLineEnd) return ' ';
  return keymap::key_for_display_code(display_code::base_letter_of(c));
}

uint8_t asked_code(uint8_t c) {
  const uint8_t key = key_for_code(c);
  return key != 0 ? keymap::display_code_of(key) : c;
}

}  // namespace lessons

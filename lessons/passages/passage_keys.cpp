// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/passages/passage_keys.h"

#include "display/display_codes.h"
#include "display/keyboard_map.h"
#include "document/text_line.h"

namespace lessons {

using display_code::kKaphSofitQamats;
using display_code::kKaphSofitSheva;
using display_code::kLamedHolam;
using display_code::kShinLeftDot;
using display_code::kShinRightDot;

uint8_t key_for_code(uint8_t c) {
  switch (c) {
    case doc::kSoftLineEnd:
    case doc::kHardLineEnd:
      return ' ';
    case kLamedHolam:
      return 'k';
    case kShinRightDot:
    case kShinLeftDot:
      return 'a';
    case kKaphSofitSheva:
    case kKaphSofitQamats:
      return 'l';
    default:
      return keymap::key_for_display_code(c);
  }
}

}  // namespace lessons

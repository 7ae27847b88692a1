// SPDX-License-Identifier: GPL-2.0-or-later
// The Hebrew keyboard map: the display code that each key character types on
// the standard Israeli keyboard. Every shipped Hebrew text is stored as the
// Latin characters of its keys and drawn through this map.
#pragma once

#include <array>
#include <cstdint>

namespace keymap {

// Display codes of the Hebrew letters, in code-page-862 order.
enum Letter : uint8_t {
  kAleph = 128,
  kBet,
  kGimel,
  kDalet,
  kHeh,
  kVav,
  kZayin,
  kChet,
  kTeth,
  kYod,
  kKaphSofit,
  kKaph,
  kLamed,
  kMemSofit,
  kMem,
  kNunSofit,
  kNun,
  kSamech,
  kAyin,
  kPeySofit,
  kPe,
  kTsadikSofit,
  kTsadik,
  kKof,
  kRaish,
  kShin,
  kTav,
};

// The display code the key character c types.
extern const std::array<uint8_t, 256> keyboard_map;
inline uint8_t display_code_of(uint8_t c) {
  return keyboard_map[c];
}

// The first character 0 to 127 whose entry is code, or 0 if none.
uint8_t key_for_display_code(uint8_t code);

}  // namespace keymap

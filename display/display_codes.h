// SPDX-License-Identifier: GPL-2.0-or-later
// The display codes the program names: the Hebrew letters (128 Aleph to 154
// Tav, in the order of code page 862), the vowel marks (the even codes 156
// to 176), the precomposed letters 180 to 184, and the bytes of a vowel row.
#pragma once

#include <cstdint>

namespace display_code {

// Letters.
constexpr uint8_t kAleph = 128, kBet = 129, kDalet = 131, kHeh = 132, kVav = 133, kChet = 135;
constexpr uint8_t kYod = 137, kKaphSofit = 138, kLamed = 140, kAyin = 146, kRaish = 152;
constexpr uint8_t kShin = 153, kTav = 154;

// Vowel marks.
constexpr uint8_t kQamats = 156, kPatah = 158, kTsere = 160, kSegol = 162, kSheva = 164;
constexpr uint8_t kHiriq = 166, kHolam = 168, kQubuts = 170, kHatafQamats = 172;
constexpr uint8_t kHatafPatah = 174, kHatafSegol = 176;

// Letters drawn with a mark in their own glyph.
constexpr uint8_t kLamedHolam = 180, kShinRightDot = 181, kShinLeftDot = 182;
constexpr uint8_t kKaphSofitSheva = 183, kKaphSofitQamats = 184;

// The letter a precomposed letter is written with (Shin for a dotted Shin,
// Lamed for Lamed with holam), or the code itself.
constexpr uint8_t base_letter_of(uint8_t code) {
  switch (code) {
    case kLamedHolam:
      return kLamed;
    case kShinRightDot:
    case kShinLeftDot:
      return kShin;
    case kKaphSofitSheva:
    case kKaphSofitQamats:
      return kKaphSofit;
    default:
      return code;
  }
}

// Vowel-row bytes besides the marks: no mark, and a dagesh (alone, or as
// bit 0 of a mark).
constexpr uint8_t kNoMark = 0x20;
constexpr uint8_t kDageshBit = 0x01;
constexpr uint8_t kDageshAlone = 0x01;

}  // namespace display_code

// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/screen_fonts/glyph_list.h"

namespace fontgen {

// Holds the fixed tables of glyphs: letters with separate metrics for the block and script fonts,
// and the Latin glyphs and vowel marks that have one width for both. Each table is built on the
// first call and handed out by const reference, so callers share one copy that lives until the
// program ends. The codes do not overlap between the tables.
const std::vector<LetterSource>& letters() {
  // The columns follow the field order of LetterSource. Gimel reads: code 130, outline 0x05D2,
  // block advance 9, vowel class 0 and a dagesh, script advance 11 and a dagesh, then fit widths 9
  // for block and 11 for script. Codes 128 to 154 run parallel to the characters, source = 0x05D0
  // + code - 128, while the precomposed letters from 180 on reuse a base letter's source. Where
  // their fit width is below the advance, the difference is left free beside the right-aligned
  // letter: LamedHolam in block has 14 - 12 = 2 columns.
  static const std::vector<LetterSource> list = {
      {128, "Aleph", 0x05D0, 14, 0, false, 14, false, 14, 14},
      {129, "Bet", 0x05D1, 12, 0, true, 12, true, 12, 12},
      {130, "Gimel", 0x05D2, 9, 0, true, 11, true, 9, 11},
      {131, "Dalet", 0x05D3, 13, 2, true, 13, true, 13, 13},
      {132, "Heh", 0x05D4, 13, 0, true, 13, true, 13, 13},
      {133, "Vav", 0x05D5, 7, 1, true, 7, true, 7, 7},
      {134, "Zayin", 0x05D6, 9, 0, true, 11, true, 9, 11},
      {135, "Chet", 0x05D7, 12, 0, false, 12, false, 12, 12},
      {136, "Teth", 0x05D8, 13, 0, true, 13, true, 13, 13},
      {137, "Yod", 0x05D9, 8, 1, true, 8, true, 8, 8},
      {138, "KaphSofit", 0x05DA, 12, 3, false, 12, false, 12, 12},
      {139, "Kaph", 0x05DB, 12, 0, true, 12, true, 12, 12},
      {140, "Lamed", 0x05DC, 12, 0, true, 12, true, 12, 12},
      {141, "MemSofit", 0x05DD, 13, 0, false, 13, false, 13, 13},
      {142, "Mem", 0x05DE, 14, 0, true, 14, true, 14, 14},
      {143, "NunSofit", 0x05DF, 7, 0, false, 7, false, 7, 7},
      {144, "Nun", 0x05E0, 8, 0, true, 11, true, 8, 11},
      {145, "Samech", 0x05E1, 14, 0, true, 14, true, 14, 14},
      {146, "Ayin", 0x05E2, 13, 0, false, 13, false, 13, 13},
      {147, "PeySofit", 0x05E3, 12, 0, false, 12, false, 12, 12},
      {148, "Pe", 0x05E4, 13, 0, true, 13, true, 13, 13},
      {149, "TsadikSofit", 0x05E5, 12, 0, false, 12, false, 12, 12},
      {150, "Tsadik", 0x05E6, 13, 0, true, 13, true, 13, 13},
      {151, "Kof", 0x05E7, 13, 0, true, 13, true, 13, 13},
      {152, "Raish", 0x05E8, 11, 1, true, 11, false, 11, 11},
      {153, "Shin", 0x05E9, 15, 0, true, 15, true, 15, 15},
      {154, "Tav", 0x05EA, 14, 0, true, 14, true, 14, 14},
      // The precomposed letters: the base letter's outline with the mark
      // drawn by hand (extra shapes in the correction files).
      {180, "LamedHolam", 0x05DC, 14, 0, true, 12, true, 12, 11},
      {181, "ShinDot", 0x05E9, 15, 0, true, 13, true, 15, 13},
      {182, "SinDot", 0x05E9, 15, 0, true, 13, true, 15, 13},
      {183, "KaphSofitSheva", 0x05DA, 12, 3, false, 12, false, 12, 12},
      {184, "KaphSofitQamats", 0x05DA, 12, 3, false, 15, false, 12, 12},
  };
  return list;
}

const std::vector<SharedGlyphSource>& latin_glyphs() {
  // The code of each glyph is the ASCII code of its character. Space has source 0, as there is no
  // outline to fit, but still needs its advance.
  static const std::vector<SharedGlyphSource> list = {
      {32, "Space", 0, 11},      {33, "Exclamation", '!', 5}, {34, "Quote", '"', 9},
      {36, "Dollar", '$', 10},   {37, "Percent", '%', 11},    {39, "Apostrophe", '\'', 7},
      {40, "LeftParen", '(', 7}, {41, "RightParen", ')', 7},  {43, "Plus", '+', 10},
      {44, "Comma", ',', 7},     {45, "Minus", '-', 10},      {46, "Period", '.', 7},
      {47, "Slash", '/', 11},    {48, "Digit0", '0', 10},     {49, "Digit1", '1', 9},
      {50, "Digit2", '2', 10},   {51, "Digit3", '3', 10},     {52, "Digit4", '4', 10},
      {53, "Digit5", '5', 10},   {54, "Digit6", '6', 10},     {55, "Digit7", '7', 10},
      {56, "Digit8", '8', 10},   {57, "Digit9", '9', 10},     {58, "Colon", ':', 7},
      {61, "Equals", '=', 10},   {63, "Question", '?', 10},   {95, "Underscore", '_', 11},
  };
  return list;
}

const std::vector<SharedGlyphSource>& vowel_marks() {
  // Every source is 0, so the shapes of these marks come by hand and only the advance is fixed
  // here. The codes are the even numbers from 156 to 176.
  static const std::vector<SharedGlyphSource> list = {
      {156, "Qamats", 0, 8},      {158, "Patah", 0, 8},       {160, "Tsere", 0, 8},
      {162, "Segol", 0, 8},       {164, "Sheva", 0, 4},       {166, "Hiriq", 0, 4},
      {168, "Holam", 0, 4},       {170, "Qubuts", 0, 8},      {172, "HatafQamats", 0, 11},
      {174, "HatafPatah", 0, 11}, {176, "HatafSegol", 0, 11},
  };
  return list;
}

}  // namespace fontgen

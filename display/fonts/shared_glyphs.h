// SPDX-License-Identifier: GPL-2.0-or-later
// The Latin glyphs and vowel marks that both screen fonts share. Written by
// the screen font generator (tools/screen_fonts).
#pragma once

#include "display/fonts/font_builder.h"

namespace hebrew::fonts {

// These declarations name glyph objects defined elsewhere, and the table at the end pairs their
// addresses with character codes. The extern matters because a const object at namespace scope is
// otherwise private to its own source file. The table is a constant built at compile time from
// addresses alone, so it copies no glyph data. Its codes rise from 32 to 176 with gaps, which
// means an entry's position is not its code.
extern const Glyph kSharedSpace;
extern const Glyph kSharedExclamation;
extern const Glyph kSharedQuote;
extern const Glyph kSharedDollar;
extern const Glyph kSharedPercent;
extern const Glyph kSharedApostrophe;
extern const Glyph kSharedLeftParen;
extern const Glyph kSharedRightParen;
extern const Glyph kSharedPlus;
extern const Glyph kSharedComma;
extern const Glyph kSharedMinus;
extern const Glyph kSharedPeriod;
extern const Glyph kSharedSlash;
// The ten digits sit at 48 plus their value, so digit 7 is entry code 55.
extern const Glyph kSharedDigit0;
extern const Glyph kSharedDigit1;
extern const Glyph kSharedDigit2;
extern const Glyph kSharedDigit3;
extern const Glyph kSharedDigit4;
extern const Glyph kSharedDigit5;
extern const Glyph kSharedDigit6;
extern const Glyph kSharedDigit7;
extern const Glyph kSharedDigit8;
extern const Glyph kSharedDigit9;
extern const Glyph kSharedColon;
extern const Glyph kSharedEquals;
extern const Glyph kSharedQuestion;
extern const Glyph kSharedUnderscore;
// The vowel marks take the even codes from 156 to 176, just past the letters of keyboard_map.h,
// which end with Tav at 128 + 26 = 154. The odd codes between them have no entry here, so 162
// finds Segol and 163 finds nothing in this table.
extern const Glyph kSharedQamats;
extern const Glyph kSharedPatah;
extern const Glyph kSharedTsere;
extern const Glyph kSharedSegol;
extern const Glyph kSharedSheva;
extern const Glyph kSharedHiriq;
extern const Glyph kSharedHolam;
extern const Glyph kSharedQubuts;
extern const Glyph kSharedHatafQamats;
extern const Glyph kSharedHatafPatah;
extern const Glyph kSharedHatafSegol;

// clang-format off
inline constexpr FontEntry kSharedGlyphs[] = {
    {32, &kSharedSpace},
    {33, &kSharedExclamation},
    {34, &kSharedQuote},
    {36, &kSharedDollar},
    {37, &kSharedPercent},
    {39, &kSharedApostrophe},
    {40, &kSharedLeftParen},
    {41, &kSharedRightParen},
    {43, &kSharedPlus},
    {44, &kSharedComma},
    {45, &kSharedMinus},
    {46, &kSharedPeriod},
    {47, &kSharedSlash},
    {48, &kSharedDigit0},
    {49, &kSharedDigit1},
    {50, &kSharedDigit2},
    {51, &kSharedDigit3},
    {52, &kSharedDigit4},
    {53, &kSharedDigit5},
    {54, &kSharedDigit6},
    {55, &kSharedDigit7},
    {56, &kSharedDigit8},
    {57, &kSharedDigit9},
    {58, &kSharedColon},
    {61, &kSharedEquals},
    {63, &kSharedQuestion},
    {95, &kSharedUnderscore},
    {156, &kSharedQamats},
    {158, &kSharedPatah},
    {160, &kSharedTsere},
    {162, &kSharedSegol},
    {164, &kSharedSheva},
    {166, &kSharedHiriq},
    {168, &kSharedHolam},
    {170, &kSharedQubuts},
    {172, &kSharedHatafQamats},
    {174, &kSharedHatafPatah},
    {176, &kSharedHatafSegol},
};
// clang-format on

}  // namespace hebrew::fonts

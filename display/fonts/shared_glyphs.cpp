// SPDX-License-Identifier: GPL-2.0-or-later
// The Latin glyphs (digits and punctuation) and the vowel marks that both
// screen fonts share. Written by the screen font generator (tools/screen_fonts)
// from Simple CLM Medium and the hand corrections in
// tools/screen_fonts/shared.txt; change those and run the generator again.
#include "display/fonts/shared_glyphs.h"

namespace hebrew::fonts {

// clang-format off
// Space (32): a hole from column 4 to 12 and row 4 to 7, drawn in the background colour
constexpr Polygon kSharedSpace0[] = {5, 4,4, 12,4, 12,7, 4,7, 4,4};
const Glyph kSharedSpace = {{kSharedSpace0, nullptr, nullptr, nullptr, nullptr}, nullptr, 11, 0, 0x1};

// Exclamation (33): Simple CLM Medium U+0021, fitted
constexpr Polygon kSharedExclamation0[] = {5, 11,4, 12,9, 11,15, 9,4, 11,4};
constexpr Polygon kSharedExclamation1[] = {4, 11,16, 10,16, 11,13, 11,16};
const Glyph kSharedExclamation = {{kSharedExclamation0, kSharedExclamation1, nullptr, nullptr, nullptr}, nullptr, 5, 0, 0x0};

// Quote (34): Simple CLM Medium U+0022, fitted
constexpr Polygon kSharedQuote0[] = {8, 9,4, 11,4, 11,6, 10,7, 9,7, 10,7, 10,6, 9,4};
constexpr Polygon kSharedQuote1[] = {6, 6,4, 9,4, 8,7, 6,7, 8,7, 6,4};
const Glyph kSharedQuote = {{kSharedQuote0, kSharedQuote1, nullptr, nullptr, nullptr}, nullptr, 9, 0, 0x0};

// Dollar (36): Simple CLM Medium U+0024, fitted
constexpr Polygon kSharedDollar0[] = {16,
    8,9, 12,11, 12,16, 5,16, 4,13, 7,16, 9,11, 5,10, 4,6, 6,4,
    10,4, 12,6, 12,7, 11,7, 9,4, 8,9};
constexpr Polygon kSharedDollar1[] = {5, 11,12, 8,11, 9,16, 11,15, 11,12};
constexpr Polygon kSharedDollar2[] = {4, 5,7, 8,10, 8,4, 5,7};
const Glyph kSharedDollar = {{kSharedDollar0, kSharedDollar1, kSharedDollar2, nullptr, nullptr}, nullptr, 10, 0, 0x6};

// Percent (37): drawn by hand after Simple CLM Medium U+0025.
// broke apart at scale 0.
constexpr Polygon kSharedPercent0[] = {5, 10,4, 12,4, 4,16, 2,16, 10,4};
constexpr Polygon kSharedPercent1[] = {5, 2,4, 5,4, 5,7, 2,7, 2,4};
constexpr Polygon kSharedPercent2[] = {5, 9,13, 12,13, 12,16, 9,16, 9,13};
const Glyph kSharedPercent = {{kSharedPercent0, kSharedPercent1, kSharedPercent2, nullptr, nullptr}, nullptr, 11, 0, 0x0};

// Apostrophe (39): Simple CLM Medium U+0027, fitted
constexpr Polygon kSharedApostrophe0[] = {6, 9,4, 11,4, 11,6, 9,7, 10,7, 9,4};
const Glyph kSharedApostrophe = {{kSharedApostrophe0, nullptr, nullptr, nullptr, nullptr}, nullptr, 7, 0, 0x0};

// LeftParen (40): Simple CLM Medium U+0028, fitted
constexpr Polygon kSharedLeftParen0[] = {9, 11,4, 10,8, 9,10, 9,14, 11,19, 8,17, 7,11, 9,6, 11,4};
const Glyph kSharedLeftParen = {{kSharedLeftParen0, nullptr, nullptr, nullptr, nullptr}, nullptr, 7, 0, 0x0};

// RightParen (41): Simple CLM Medium U+0029, fitted
constexpr Polygon kSharedRightParen0[] = {9, 11,17, 9,19, 11,12, 9,6, 8,4, 9,4, 12,9, 12,15, 11,17};
const Glyph kSharedRightParen = {{kSharedRightParen0, nullptr, nullptr, nullptr, nullptr}, nullptr, 7, 0, 0x0};

// Plus (43): Simple CLM Medium U+002B, fitted
constexpr Polygon kSharedPlus0[] = {12,
    12,12, 12,13, 9,13, 8,16, 8,13, 4,13, 4,12, 8,12, 8,8, 9,9,
    9,12, 12,12};
const Glyph kSharedPlus = {{kSharedPlus0, nullptr, nullptr, nullptr, nullptr}, nullptr, 10, 0, 0x0};

// Comma (44): Simple CLM Medium U+002C, fitted
constexpr Polygon kSharedComma0[] = {6, 11,15, 11,18, 9,19, 10,17, 8,15, 11,15};
const Glyph kSharedComma = {{kSharedComma0, nullptr, nullptr, nullptr, nullptr}, nullptr, 7, 0, 0x0};

// Minus (45): Simple CLM Medium U+002D, fitted
constexpr Polygon kSharedMinus0[] = {5, 11,11, 11,12, 5,12, 6,11, 11,11};
const Glyph kSharedMinus = {{kSharedMinus0, nullptr, nullptr, nullptr, nullptr}, nullptr, 10, 0, 0x0};

// Period (46): Simple CLM Medium U+002E, fitted
constexpr Polygon kSharedPeriod0[] = {5, 11,16, 9,16, 8,15, 11,15, 11,16};
const Glyph kSharedPeriod = {{kSharedPeriod0, nullptr, nullptr, nullptr, nullptr}, nullptr, 7, 0, 0x0};

// Slash (47): Simple CLM Medium U+002F, fitted
constexpr Polygon kSharedSlash0[] = {5, 10,4, 11,5, 6,15, 5,16, 10,4};
const Glyph kSharedSlash = {{kSharedSlash0, nullptr, nullptr, nullptr, nullptr}, nullptr, 11, 0, 0x0};

// Digit0 (48): Simple CLM Medium U+0030, fitted
constexpr Polygon kSharedDigit00[] = {11,
    10,4, 12,6, 12,14, 11,16, 6,16, 5,15, 4,13, 4,9, 5,5, 8,4,
    10,4};
constexpr Polygon kSharedDigit01[] = {9, 11,7, 9,5, 7,5, 6,7, 5,11, 6,16, 9,16, 11,14, 11,7};
const Glyph kSharedDigit0 = {{kSharedDigit00, kSharedDigit01, nullptr, nullptr, nullptr}, nullptr, 10, 0, 0x2};

// Digit1 (49): drawn by hand after Simple CLM Medium U+0031
constexpr Polygon kSharedDigit10[] = {8, 8,4, 10,4, 10,16, 8,16, 8,7, 5,9, 5,7, 8,4};
const Glyph kSharedDigit1 = {{kSharedDigit10, nullptr, nullptr, nullptr, nullptr}, nullptr, 9, 0, 0x0};

// Digit2 (50): Simple CLM Medium U+0032, fitted
constexpr Polygon kSharedDigit20[] = {16,
    12,16, 4,16, 11,10, 11,6, 9,5, 7,5, 6,7, 5,8, 4,7, 6,4,
    10,4, 12,6, 12,9, 6,12, 4,15, 12,16};
const Glyph kSharedDigit2 = {{kSharedDigit20, nullptr, nullptr, nullptr, nullptr}, nullptr, 10, 0, 0x0};

// Digit3 (51): Simple CLM Medium U+0033, fitted
constexpr Polygon kSharedDigit30[] = {20,
    11,8, 10,5, 7,5, 5,8, 4,7, 6,4, 10,4, 12,6, 12,8, 11,10,
    12,11, 12,15, 11,16, 5,16, 4,13, 8,16, 11,15, 11,12, 8,10, 11,8};
const Glyph kSharedDigit3 = {{kSharedDigit30, nullptr, nullptr, nullptr, nullptr}, nullptr, 10, 0, 0x0};

// Digit4 (52): drawn by hand after Simple CLM Medium U+0034.
// its counter at scale 0.
constexpr Polygon kSharedDigit40[] = {5, 9,4, 11,4, 11,16, 9,16, 9,4};
constexpr Polygon kSharedDigit41[] = {5, 3,11, 12,11, 12,12, 3,12, 3,11};
constexpr Polygon kSharedDigit42[] = {5, 7,4, 9,4, 4,11, 3,11, 7,4};
const Glyph kSharedDigit4 = {{kSharedDigit40, kSharedDigit41, kSharedDigit42, nullptr, nullptr}, nullptr, 10, 0, 0x0};

// Digit5 (53): Simple CLM Medium U+0035, fitted
constexpr Polygon kSharedDigit50[] = {18,
    12,4, 12,5, 6,5, 6,10, 9,8, 12,10, 12,15, 11,16, 5,16, 4,13,
    7,16, 9,16, 11,15, 11,10, 7,9, 5,10, 5,4, 12,4};
const Glyph kSharedDigit5 = {{kSharedDigit50, nullptr, nullptr, nullptr, nullptr}, nullptr, 10, 0, 0x0};

// Digit6 (54): Simple CLM Medium U+0036, fitted
constexpr Polygon kSharedDigit60[] = {16,
    12,7, 11,7, 10,5, 7,5, 5,9, 10,9, 12,10, 12,15, 11,16, 6,16,
    4,14, 4,8, 6,4, 10,4, 12,6, 12,7};
constexpr Polygon kSharedDigit61[] = {9, 7,10, 6,11, 5,13, 7,16, 12,15, 11,15, 11,11, 9,10, 7,10};
const Glyph kSharedDigit6 = {{kSharedDigit60, kSharedDigit61, nullptr, nullptr, nullptr}, nullptr, 10, 0, 0x2};

// Digit7 (55): Simple CLM Medium U+0037, fitted
constexpr Polygon kSharedDigit70[] = {9, 12,4, 12,6, 9,10, 7,16, 5,16, 11,5, 4,5, 4,4, 12,4};
const Glyph kSharedDigit7 = {{kSharedDigit70, nullptr, nullptr, nullptr, nullptr}, nullptr, 10, 0, 0x0};

// Digit8 (56): Simple CLM Medium U+0038, fitted
constexpr Polygon kSharedDigit80[] = {14,
    11,10, 12,11, 12,15, 11,16, 5,16, 4,14, 4,12, 6,10, 4,7, 6,4,
    10,4, 12,6, 12,8, 11,10};
constexpr Polygon kSharedDigit81[] = {6, 6,5, 6,9, 9,10, 11,8, 10,5, 6,5};
constexpr Polygon kSharedDigit82[] = {8, 11,12, 10,11, 8,10, 5,12, 5,14, 7,16, 11,16, 11,12};
const Glyph kSharedDigit8 = {{kSharedDigit80, kSharedDigit81, kSharedDigit82, nullptr, nullptr}, nullptr, 10, 0, 0x6};

// Digit9 (57): Simple CLM Medium U+0039, fitted
constexpr Polygon kSharedDigit90[] = {18,
    5,14, 7,16, 10,16, 11,13, 11,11, 10,11, 9,12, 6,12, 4,10, 4,7,
    6,4, 10,4, 12,6, 12,14, 11,16, 6,16, 4,14, 5,14};
constexpr Polygon kSharedDigit91[] = {8, 7,5, 5,7, 5,9, 7,11, 10,11, 11,7, 9,5, 7,5};
const Glyph kSharedDigit9 = {{kSharedDigit90, kSharedDigit91, nullptr, nullptr, nullptr}, nullptr, 10, 0, 0x2};

// Colon (58): Simple CLM Medium U+003A, fitted
constexpr Polygon kSharedColon0[] = {5, 11,7, 11,8, 8,8, 9,7, 11,7};
constexpr Polygon kSharedColon1[] = {5, 11,16, 9,16, 8,15, 11,15, 11,16};
const Glyph kSharedColon = {{kSharedColon0, kSharedColon1, nullptr, nullptr, nullptr}, nullptr, 7, 0, 0x0};

// Equals (61): Simple CLM Medium U+003D, fitted
constexpr Polygon kSharedEquals0[] = {4, 12,11, 4,11, 4,10, 12,11};
constexpr Polygon kSharedEquals1[] = {5, 11,13, 12,14, 5,15, 4,14, 11,13};
const Glyph kSharedEquals = {{kSharedEquals0, kSharedEquals1, nullptr, nullptr, nullptr}, nullptr, 10, 0, 0x0};

// Question (63): Simple CLM Medium U+003F, fitted
constexpr Polygon kSharedQuestion0[] = {13,
    8,13, 7,13, 11,7, 10,5, 7,5, 6,6, 5,8, 4,7, 5,4, 10,4,
    12,5, 12,9, 8,13};
constexpr Polygon kSharedQuestion1[] = {4, 9,16, 7,16, 8,15, 9,16};
const Glyph kSharedQuestion = {{kSharedQuestion0, kSharedQuestion1, nullptr, nullptr, nullptr}, nullptr, 10, 0, 0x0};

// Underscore (95): Simple CLM Medium U+005F, fitted
constexpr Polygon kSharedUnderscore0[] = {4, 12,19, 3,19, 4,19, 12,19};
const Glyph kSharedUnderscore = {{kSharedUnderscore0, nullptr, nullptr, nullptr, nullptr}, nullptr, 11, 0, 0x0};

// Qamats (156): drawn by hand
constexpr Polygon kSharedQamats0[] = {9, 7,18, 11,18, 11,19, 10,19, 10,21, 9,21, 9,19, 7,19, 7,18};
const Glyph kSharedQamats = {{kSharedQamats0, nullptr, nullptr, nullptr, nullptr}, nullptr, 8, 0, 0x0};

// Patah (158): drawn by hand
constexpr Polygon kSharedPatah0[] = {5, 7,18, 11,18, 11,19, 7,19, 7,18};
const Glyph kSharedPatah = {{kSharedPatah0, nullptr, nullptr, nullptr, nullptr}, nullptr, 8, 0, 0x0};

// Tsere (160): drawn by hand
constexpr Polygon kSharedTsere0[] = {5, 6,18, 7,18, 7,19, 6,19, 6,18};
constexpr Polygon kSharedTsere1[] = {5, 10,18, 11,18, 11,19, 10,19, 10,18};
const Glyph kSharedTsere = {{kSharedTsere0, kSharedTsere1, nullptr, nullptr, nullptr}, nullptr, 8, 0, 0x0};

// Segol (162): drawn by hand
constexpr Polygon kSharedSegol0[] = {5, 6,18, 7,18, 7,19, 6,19, 6,18};
constexpr Polygon kSharedSegol1[] = {5, 10,18, 11,18, 11,19, 10,19, 10,18};
constexpr Polygon kSharedSegol2[] = {5, 8,21, 9,21, 9,22, 8,22, 8,21};
const Glyph kSharedSegol = {{kSharedSegol0, kSharedSegol1, kSharedSegol2, nullptr, nullptr}, nullptr, 8, 0, 0x0};

// Sheva (164): drawn by hand
constexpr Polygon kSharedSheva0[] = {5, 10,18, 11,18, 11,19, 10,19, 10,18};
constexpr Polygon kSharedSheva1[] = {5, 10,21, 11,21, 11,22, 10,22, 10,21};
const Glyph kSharedSheva = {{kSharedSheva0, kSharedSheva1, nullptr, nullptr, nullptr}, nullptr, 4, 0, 0x0};

// Hiriq (166): drawn by hand
constexpr Polygon kSharedHiriq0[] = {5, 10,18, 11,18, 11,19, 10,19, 10,18};
const Glyph kSharedHiriq = {{kSharedHiriq0, nullptr, nullptr, nullptr, nullptr}, nullptr, 4, 0, 0x0};

// Holam (168): drawn by hand
constexpr Polygon kSharedHolam0[] = {5, 11,0, 12,0, 12,1, 11,1, 11,0};
const Glyph kSharedHolam = {{kSharedHolam0, nullptr, nullptr, nullptr, nullptr}, nullptr, 4, 0, 0x0};

// Qubuts (170): drawn by hand
constexpr Polygon kSharedQubuts0[] = {5, 5,18, 6,18, 6,19, 5,19, 5,18};
constexpr Polygon kSharedQubuts1[] = {5, 8,19, 9,19, 9,20, 8,20, 8,19};
constexpr Polygon kSharedQubuts2[] = {5, 11,20, 12,20, 12,21, 11,21, 11,20};
const Glyph kSharedQubuts = {{kSharedQubuts0, kSharedQubuts1, kSharedQubuts2, nullptr, nullptr}, nullptr, 8, 0, 0x0};

// HatafQamats (172): drawn by hand
constexpr Polygon kSharedHatafQamats0[] = {9, 3,18, 7,18, 7,19, 6,19, 6,21, 5,21, 5,19, 3,19, 3,18};
constexpr Polygon kSharedHatafQamats1[] = {5, 10,18, 11,18, 11,19, 10,19, 10,18};
constexpr Polygon kSharedHatafQamats2[] = {5, 10,21, 11,21, 11,22, 10,22, 10,21};
const Glyph kSharedHatafQamats = {{kSharedHatafQamats0, kSharedHatafQamats1, kSharedHatafQamats2, nullptr, nullptr}, nullptr, 11, 0, 0x0};

// HatafPatah (174): drawn by hand
constexpr Polygon kSharedHatafPatah0[] = {5, 3,18, 7,18, 7,19, 3,19, 3,18};
constexpr Polygon kSharedHatafPatah1[] = {5, 10,18, 11,18, 11,19, 10,19, 10,18};
constexpr Polygon kSharedHatafPatah2[] = {5, 10,21, 11,21, 11,22, 10,22, 10,21};
const Glyph kSharedHatafPatah = {{kSharedHatafPatah0, kSharedHatafPatah1, kSharedHatafPatah2, nullptr, nullptr}, nullptr, 11, 0, 0x0};

// HatafSegol (176): drawn by hand
constexpr Polygon kSharedHatafSegol0[] = {5, 2,18, 3,18, 3,19, 2,19, 2,18};
constexpr Polygon kSharedHatafSegol1[] = {5, 6,18, 7,18, 7,19, 6,19, 6,18};
constexpr Polygon kSharedHatafSegol2[] = {5, 4,21, 5,21, 5,22, 4,22, 4,21};
constexpr Polygon kSharedHatafSegol3[] = {5, 10,18, 11,18, 11,19, 10,19, 10,18};
constexpr Polygon kSharedHatafSegol4[] = {5, 10,21, 11,21, 11,22, 10,22, 10,21};
const Glyph kSharedHatafSegol = {{kSharedHatafSegol0, kSharedHatafSegol1, kSharedHatafSegol2, kSharedHatafSegol3, kSharedHatafSegol4}, nullptr, 11, 0, 0x0};

// clang-format on

}  // namespace hebrew::fonts

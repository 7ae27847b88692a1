// SPDX-License-Identifier: GPL-2.0-or-later
// The script letters (Hebrew handwriting): the Hebrew letters and the precomposed letters
// of one screen font. Written by the screen font generator (tools/screen_fonts)
// from Ktav Yad CLM Medium Italic and the hand corrections in
// tools/screen_fonts/script.txt; change those and run the generator again.
#include "display/fonts/font_builder.h"
#include "display/fonts/shared_glyphs.h"

namespace hebrew {
namespace {

// clang-format off
// Aleph (128): Ktav Yad CLM Medium Italic U+05D0, fitted
constexpr Polygon kScriptAleph0[] = {9, 12,11, 8,11, 4,13, 6,16, 11,16, 8,16, 6,14, 8,12, 12,11};
constexpr Polygon kScriptAleph1[] = {7, 9,4, 7,6, 1,15, 1,16, 2,15, 9,6, 9,4};
constexpr Glyph kScriptAleph = {{kScriptAleph0, kScriptAleph1, nullptr, nullptr, nullptr}, nullptr, 14, 0, 0x0};

// Bet (129): Ktav Yad CLM Medium Italic U+05D1, fitted
constexpr Polygon kScriptBet0[] = {19,
    2,6, 2,8, 6,6, 7,6, 10,7, 11,9, 12,12, 10,15, 6,11, 4,14,
    4,16, 6,14, 8,16, 11,16, 12,15, 12,7, 9,4, 5,4, 2,6};
constexpr Polygon kScriptBetDagesh[] = {5, 6,8, 7,8, 7,9, 6,9, 6,8};
constexpr Glyph kScriptBet = {{kScriptBet0, nullptr, nullptr, nullptr, nullptr}, kScriptBetDagesh, 12, 0, 0x0};

// Gimel (130): Ktav Yad CLM Medium Italic U+05D2, fitted
constexpr Polygon kScriptGimel0[] = {15,
    8,4, 7,5, 8,8, 3,12, 3,15, 4,16, 8,16, 3,14, 6,11, 10,9,
    12,9, 12,8, 8,6, 9,6, 8,4};
constexpr Polygon kScriptGimelDagesh[] = {5, 8,12, 9,12, 9,13, 8,13, 8,12};
constexpr Glyph kScriptGimel = {{kScriptGimel0, nullptr, nullptr, nullptr, nullptr}, kScriptGimelDagesh, 11, 0, 0x0};

// Dalet (131): Ktav Yad CLM Medium Italic U+05D3, fitted
constexpr Polygon kScriptDalet0[] = {18,
    1,9, 2,9, 6,6, 10,6, 9,9, 6,10, 5,12, 11,11, 10,14, 8,16,
    10,16, 12,15, 12,11, 11,9, 11,5, 7,4, 2,6, 1,9};
constexpr Polygon kScriptDaletDagesh[] = {5, 2,11, 3,11, 3,12, 2,12, 2,11};
constexpr Glyph kScriptDalet = {{kScriptDalet0, nullptr, nullptr, nullptr, nullptr}, kScriptDaletDagesh, 13, 0, 0x0};

// Heh (132): Ktav Yad CLM Medium Italic U+05D4, fitted
constexpr Polygon kScriptHeh0[] = {8, 3,13, 5,14, 4,16, 5,16, 6,15, 6,13, 4,12, 3,13};
constexpr Polygon kScriptHeh1[] = {13,
    1,7, 1,8, 2,8, 6,6, 8,6, 11,9, 11,13, 10,16, 12,15, 12,7,
    9,4, 4,4, 1,7};
constexpr Polygon kScriptHehDagesh[] = {5, 6,9, 7,9, 7,10, 6,10, 6,9};
constexpr Glyph kScriptHeh = {{kScriptHeh0, kScriptHeh1, nullptr, nullptr, nullptr}, kScriptHehDagesh, 13, 0, 0x0};

// Vav (133): Ktav Yad CLM Medium Italic U+05D5, fitted
constexpr Polygon kScriptVav0[] = {5, 12,4, 11,6, 7,16, 9,16, 12,4};
constexpr Polygon kScriptVavDagesh[] = {5, 6,9, 7,9, 7,10, 6,10, 6,9};
constexpr Glyph kScriptVav = {{kScriptVav0, nullptr, nullptr, nullptr, nullptr}, kScriptVavDagesh, 7, 0, 0x0};

// Zayin (134): Ktav Yad CLM Medium Italic U+05D6, fitted
constexpr Polygon kScriptZayin0[] = {13,
    6,9, 11,10, 11,13, 9,15, 3,15, 4,16, 10,16, 12,14, 12,10, 10,8,
    9,8, 9,4, 6,9};
constexpr Polygon kScriptZayinDagesh[] = {5, 6,11, 7,11, 7,12, 6,12, 6,11};
constexpr Glyph kScriptZayin = {{kScriptZayin0, nullptr, nullptr, nullptr, nullptr}, kScriptZayinDagesh, 11, 0, 0x0};

// Chet (135): Ktav Yad CLM Medium Italic U+05D7, fitted
constexpr Polygon kScriptChet0[] = {15,
    2,16, 3,16, 5,9, 7,7, 9,6, 11,7, 11,12, 9,16, 10,16, 12,13,
    12,6, 10,4, 5,5, 3,11, 2,16};
constexpr Glyph kScriptChet = {{kScriptChet0, nullptr, nullptr, nullptr, nullptr}, nullptr, 12, 0, 0x0};

// Teth (136): drawn by hand after Ktav Yad CLM Medium Italic U+05D8.
// Teth drawn by hand: the fitted stroke came out in long straight facets with
// a spike where it ends on the right. One even pen stroke, hooked at the top
// right, round down the left side and ending halfway up the right.
constexpr Polygon kScriptTeth0[] = {27,
    12,5, 11,4, 5,4, 3,5, 1,7, 0,9, 0,12, 1,14, 2,15, 5,16,
    7,16, 9,15, 11,13, 12,11, 11,11, 10,12, 9,13, 7,14, 5,14, 3,13,
    2,11, 2,10, 3,8, 4,7, 6,6, 11,6, 12,5};
constexpr Polygon kScriptTethDagesh[] = {5, 6,10, 7,10, 7,11, 6,11, 6,10};
constexpr Glyph kScriptTeth = {{kScriptTeth0, nullptr, nullptr, nullptr, nullptr}, kScriptTethDagesh, 13, 0, 0x0};

// Yod (137): Ktav Yad CLM Medium Italic U+05D9, fitted
constexpr Polygon kScriptYod0[] = {8, 10,4, 9,5, 6,9, 7,10, 11,8, 12,5, 12,4, 10,4};
constexpr Polygon kScriptYodDagesh[] = {5, 11,10, 12,10, 12,11, 11,11, 11,10};
constexpr Glyph kScriptYod = {{kScriptYod0, nullptr, nullptr, nullptr, nullptr}, kScriptYodDagesh, 8, 0, 0x0};

// KaphSofit (138): Ktav Yad CLM Medium Italic U+05DA, fitted
constexpr Polygon kScriptKaphSofit0[] = {18,
    5,7, 9,6, 12,9, 11,14, 5,14, 4,19, 2,22, 4,22, 6,21, 4,21,
    6,15, 7,16, 10,16, 12,14, 12,7, 10,4, 6,4, 5,7};
constexpr Glyph kScriptKaphSofit = {{kScriptKaphSofit0, nullptr, nullptr, nullptr, nullptr}, nullptr, 12, 0, 0x0};

// Kaph (139): Ktav Yad CLM Medium Italic U+05DB, fitted
constexpr Polygon kScriptKaph0[] = {16,
    7,4, 5,5, 5,7, 9,6, 12,9, 9,15, 5,15, 2,14, 2,15, 3,16,
    10,16, 12,13, 12,7, 11,5, 9,4, 7,4};
constexpr Polygon kScriptKaphDagesh[] = {5, 6,9, 7,9, 7,10, 6,10, 6,9};
constexpr Glyph kScriptKaph = {{kScriptKaph0, nullptr, nullptr, nullptr, nullptr}, kScriptKaphDagesh, 12, 0, 0x0};

// Lamed (140): drawn by hand after Ktav Yad CLM Medium Italic U+05DC.
// as a thick slanted stroke. A hooked ascender, a stem falling to
// the left and an open loop at its foot; the dot stands right of
// the stem.
constexpr Polygon kScriptLamed0[] = {19,
    8,1, 9,0, 11,0, 12,1, 12,2, 11,2, 11,1, 9,1, 7,5, 6,8,
    6,11, 4,15, 3,16, 2,16, 3,15, 5,11, 5,8, 6,5, 8,1};
constexpr Polygon kScriptLamed1[] = {11,
    2,16, 1,15, 1,13, 2,11, 4,9, 5,9, 3,11, 2,13, 2,15, 3,16,
    2,16};
constexpr Polygon kScriptLamedDagesh[] = {5, 8,7, 9,7, 9,8, 8,8, 8,7};
constexpr Glyph kScriptLamed = {{kScriptLamed0, kScriptLamed1, nullptr, nullptr, nullptr}, kScriptLamedDagesh, 12, 0, 0x0};

// MemSofit (141): drawn by hand after Ktav Yad CLM Medium Italic U+05DD.
// Final Mem drawn by hand: an even oval like Samech's, with a straight stem
// that leaves its upper left and falls to the descender, in place of the
// faceted fitted outline.
constexpr Polygon kScriptMemSofit0[] = {20,
    5,5, 7,4, 8,4, 10,5, 11,6, 12,9, 12,10, 11,13, 9,15, 7,16,
    6,16, 4,15, 3,14, 2,18, 1,19, 0,19, 0,18, 3,6, 4,5, 5,5};
constexpr Polygon kScriptMemSofit1[] = {13,
    6,6, 8,6, 10,7, 11,9, 11,11, 10,13, 8,14, 6,14, 5,13, 4,11,
    4,9, 5,7, 6,6};
constexpr Glyph kScriptMemSofit = {{kScriptMemSofit0, kScriptMemSofit1, nullptr, nullptr, nullptr}, nullptr, 13, 0, 0x2};

// Mem (142): Ktav Yad CLM Medium Italic U+05DE, fitted
constexpr Polygon kScriptMem0[] = {11,
    0,16, 1,16, 4,11, 6,16, 8,16, 12,6, 12,4, 7,15, 4,9, 3,9,
    0,16};
constexpr Polygon kScriptMemDagesh[] = {5, 6,8, 7,8, 7,9, 6,9, 6,8};
constexpr Glyph kScriptMem = {{kScriptMem0, nullptr, nullptr, nullptr, nullptr}, kScriptMemDagesh, 14, 0, 0x0};

// NunSofit (143): drawn by hand after Ktav Yad CLM Medium Italic U+05DF.
// Final Nun drawn by hand: the fitted stroke ended in a needle at its top. An
// even stroke from a blunt top, slanting and thinning down to the descender.
constexpr Polygon kScriptNunSofit0[] = {12,
    11,4, 12,4, 12,7, 11,13, 10,18, 8,22, 7,22, 8,18, 9,14, 10,10,
    11,6, 11,4};
constexpr Glyph kScriptNunSofit = {{kScriptNunSofit0, nullptr, nullptr, nullptr, nullptr}, nullptr, 7, 0, 0x0};

// Nun (144): drawn by hand after Ktav Yad CLM Medium Italic U+05E0.
// Nun drawn by hand: the fitted stem was a needle at its top and a hairline
// below. An even stem from a blunt top that bends at its foot into a short
// stroke to the left.
constexpr Polygon kScriptNun0[] = {16,
    11,4, 12,4, 12,7, 11,14, 10,18, 9,20, 7,22, 4,22, 3,21, 5,21,
    7,20, 8,18, 9,15, 10,11, 11,7, 11,4};
constexpr Polygon kScriptNunDagesh[] = {5, 8,8, 9,8, 9,9, 8,9, 8,8};
constexpr Glyph kScriptNun = {{kScriptNun0, nullptr, nullptr, nullptr, nullptr}, kScriptNunDagesh, 11, 0, 0x0};

// Samech (145): drawn by hand after Ktav Yad CLM Medium Italic U+05E1.
// Samech drawn by hand: an even slanted oval with an oval counter, in place
// of the fitted octagon.
constexpr Polygon kScriptSamech0[] = {17,
    5,4, 7,4, 10,5, 11,6, 12,8, 12,11, 11,13, 9,15, 7,16, 5,16,
    2,15, 1,14, 0,12, 0,9, 1,7, 3,5, 5,4};
constexpr Polygon kScriptSamech1[] = {15,
    6,6, 8,6, 10,7, 11,9, 11,10, 10,12, 9,13, 7,14, 5,14, 3,13,
    2,11, 2,10, 3,8, 4,7, 6,6};
constexpr Polygon kScriptSamechDagesh[] = {5, 6,9, 7,9, 7,10, 6,10, 6,9};
constexpr Glyph kScriptSamech = {{kScriptSamech0, kScriptSamech1, nullptr, nullptr, nullptr}, kScriptSamechDagesh, 14, 0, 0x2};

// Ayin (146): drawn by hand after Ktav Yad CLM Medium Italic U+05E2.
// Ayin drawn by hand: the fitted bar and diagonal met in spikes and its
// counter came out as a sliver. A bar from the upper left into a diagonal that
// falls from the top right to the lower left, and a round bowl from its foot
// up the right side, with a leaf-shaped counter between them.
constexpr Polygon kScriptAyin0[] = {19,
    0,5, 9,5, 10,4, 12,4, 11,6, 12,8, 12,11, 11,13, 9,15, 6,16,
    3,16, 1,15, 1,14, 2,12, 4,10, 6,8, 7,7, 1,6, 0,5};
constexpr Polygon kScriptAyin1[] = {8, 8,7, 9,7, 10,8, 10,11, 9,13, 7,14, 3,14, 8,7};
constexpr Glyph kScriptAyin = {{kScriptAyin0, kScriptAyin1, nullptr, nullptr, nullptr}, nullptr, 13, 0, 0x2};

// PeySofit (147): drawn by hand after Ktav Yad CLM Medium Italic U+05E3.
// fills the body and the stroke runs down into the descender rows.
// Drawn by hand: the fitted loop broke into spikes and slivers. An even oval
// loop crossed by the straight stroke that falls from its top right into the
// descender; the stroke splits the counter in two.
constexpr Polygon kScriptPeySofit0[] = {21,
    6,4, 11,4, 10,5, 11,6, 12,9, 12,10, 11,12, 9,14, 8,15, 6,21,
    5,21, 4,20, 6,15, 5,15, 3,14, 2,13, 1,10, 1,9, 2,7, 4,5,
    6,4};
constexpr Polygon kScriptPeySofit1[] = {9, 5,6, 8,6, 6,13, 5,13, 4,12, 3,10, 3,9, 4,7, 5,6};
constexpr Polygon kScriptPeySofit2[] = {6, 10,7, 11,9, 11,10, 10,12, 8,13, 10,7};
constexpr Glyph kScriptPeySofit = {{kScriptPeySofit0, kScriptPeySofit1, kScriptPeySofit2, nullptr, nullptr}, nullptr, 12, 0, 0x6};

// Pe (148): drawn by hand after Ktav Yad CLM Medium Italic U+05E4.
// Pe drawn by hand: the fitted bowl was faceted and its inward hook a thin
// spike. The bowl follows Samech's oval, open at the upper left, and the
// stroke curls in from the lower left as a short hook.
constexpr Polygon kScriptPe0[] = {32,
    1,7, 3,5, 5,4, 7,4, 10,5, 11,6, 12,8, 12,11, 11,13, 9,15,
    7,16, 5,16, 2,15, 1,14, 0,12, 1,10, 6,10, 7,11, 6,12, 3,12,
    2,13, 4,14, 7,14, 9,13, 10,12, 11,10, 11,9, 10,7, 8,6, 5,6,
    3,7, 1,7};
constexpr Polygon kScriptPeDagesh[] = {5, 7,8, 8,8, 8,9, 7,9, 7,8};
constexpr Glyph kScriptPe = {{kScriptPe0, nullptr, nullptr, nullptr, nullptr}, kScriptPeDagesh, 13, 0, 0x0};

// TsadikSofit (149): Ktav Yad CLM Medium Italic U+05E5, fitted
constexpr Polygon kScriptTsadikSofit0[] = {17,
    3,9, 2,14, 5,16, 4,20, 5,21, 8,14, 10,12, 12,9, 12,4, 11,4,
    9,7, 7,13, 6,14, 3,14, 2,12, 6,8, 3,9};
constexpr Polygon kScriptTsadikSofit1[] = {3, 7,16, 6,19, 7,16};
constexpr Polygon kScriptTsadikSofit2[] = {5, 10,7, 12,5, 12,8, 8,14, 10,7};
constexpr Glyph kScriptTsadikSofit = {{kScriptTsadikSofit0, kScriptTsadikSofit1, kScriptTsadikSofit2, nullptr, nullptr}, nullptr, 12, 0, 0x6};

// Tsadik (150): drawn by hand after Ktav Yad CLM Medium Italic U+05E6.
// Tsadik drawn by hand: the fitted figure three had a notched waist and a
// spiked tail. Two round lobes of an even stroke meeting at the waist, and
// the tail drawn out to the left along the baseline.
constexpr Polygon kScriptTsadik0[] = {27,
    3,5, 4,4, 10,4, 11,5, 12,6, 12,8, 11,9, 10,10, 12,11, 12,13,
    11,15, 9,16, 4,16, 1,15, 4,15, 6,14, 8,14, 9,13, 10,12, 9,11,
    8,10, 8,9, 9,8, 10,7, 10,6, 5,6, 3,5};
constexpr Polygon kScriptTsadikDagesh[] = {5, 5,9, 6,9, 6,10, 5,10, 5,9};
constexpr Glyph kScriptTsadik = {{kScriptTsadik0, nullptr, nullptr, nullptr, nullptr}, kScriptTsadikDagesh, 13, 0, 0x0};

// Kof (151): Ktav Yad CLM Medium Italic U+05E7, fitted
constexpr Polygon kScriptKof0[] = {7, 5,18, 1,22, 2,22, 6,18, 8,11, 7,9, 5,18};
constexpr Polygon kScriptKof1[] = {11,
    5,8, 9,6, 12,8, 11,12, 10,14, 12,12, 12,6, 10,4, 7,4, 4,8,
    5,8};
constexpr Polygon kScriptKofDagesh[] = {5, 3,10, 4,10, 4,11, 3,11, 3,10};
constexpr Glyph kScriptKof = {{kScriptKof0, kScriptKof1, nullptr, nullptr, nullptr}, kScriptKofDagesh, 13, 0, 0x0};

// Raish (152): Ktav Yad CLM Medium Italic U+05E8, fitted
constexpr Polygon kScriptRaish0[] = {13,
    3,10, 6,7, 8,6, 11,7, 11,13, 10,16, 11,16, 12,15, 12,7, 10,4,
    6,4, 3,8, 3,10};
constexpr Glyph kScriptRaish = {{kScriptRaish0, nullptr, nullptr, nullptr, nullptr}, nullptr, 11, 0, 0x0};

// Shin (153): Ktav Yad CLM Medium Italic U+05E9, fitted
constexpr Polygon kScriptShin0[] = {16,
    12,12, 7,15, 5,15, 2,14, 7,11, 9,8, 9,6, 7,4, 4,4, 0,8,
    0,13, 2,16, 9,16, 11,15, 12,14, 12,12};
constexpr Polygon kScriptShin1[] = {6, 2,12, 2,9, 5,6, 7,6, 7,9, 2,12};
constexpr Polygon kScriptShinDagesh[] = {5, 11,9, 12,9, 12,10, 11,10, 11,9};
constexpr Glyph kScriptShin = {{kScriptShin0, kScriptShin1, nullptr, nullptr, nullptr}, kScriptShinDagesh, 15, 0, 0x2};

// Tav (154): Ktav Yad CLM Medium Italic U+05EA, fitted
constexpr Polygon kScriptTav0[] = {18,
    6,10, 4,16, 0,16, 0,17, 3,18, 6,15, 7,7, 9,6, 12,7, 11,14,
    10,17, 11,16, 12,13, 12,6, 10,4, 8,4, 6,6, 6,10};
constexpr Polygon kScriptTavDagesh[] = {5, 3,9, 4,9, 4,10, 3,10, 3,9};
constexpr Glyph kScriptTav = {{kScriptTav0, nullptr, nullptr, nullptr, nullptr}, kScriptTavDagesh, 14, 0, 0x0};

// LamedHolam (180): drawn by hand after Ktav Yad CLM Medium Italic U+05DC, with its mark drawn by hand
constexpr Polygon kScriptLamedHolam0[] = {19,
    8,1, 9,0, 11,0, 12,1, 12,2, 11,2, 11,1, 9,1, 7,5, 6,8,
    6,11, 4,15, 3,16, 2,16, 3,15, 5,11, 5,8, 6,5, 8,1};
constexpr Polygon kScriptLamedHolam1[] = {11,
    2,16, 1,15, 1,13, 2,11, 4,9, 5,9, 3,11, 2,13, 2,15, 3,16,
    2,16};
constexpr Polygon kScriptLamedHolam2[] = {5, 0,0, 1,0, 1,1, 0,1, 0,0};
constexpr Polygon kScriptLamedHolamDagesh[] = {5, 8,7, 9,7, 9,8, 8,8, 8,7};
constexpr Glyph kScriptLamedHolam = {{kScriptLamedHolam0, kScriptLamedHolam1, kScriptLamedHolam2, nullptr, nullptr}, kScriptLamedHolamDagesh, 12, 0, 0x0};

// ShinDot (181): Ktav Yad CLM Medium Italic U+05E9, fitted, with its mark drawn by hand
constexpr Polygon kScriptShinDot0[] = {15,
    12,12, 7,15, 5,15, 3,14, 7,11, 9,9, 9,5, 7,4, 5,4, 1,8,
    1,12, 2,16, 9,16, 12,14, 12,12};
constexpr Polygon kScriptShinDot1[] = {5, 3,12, 3,8, 9,5, 7,9, 3,12};
constexpr Polygon kScriptShinDot2[] = {5, 11,0, 12,0, 12,1, 11,1, 11,0};
constexpr Polygon kScriptShinDotDagesh[] = {5, 11,9, 12,9, 12,10, 11,10, 11,9};
constexpr Glyph kScriptShinDot = {{kScriptShinDot0, kScriptShinDot1, kScriptShinDot2, nullptr, nullptr}, kScriptShinDotDagesh, 13, 0, 0x2};

// SinDot (182): Ktav Yad CLM Medium Italic U+05E9, fitted, with its mark drawn by hand
constexpr Polygon kScriptSinDot0[] = {15,
    12,12, 7,15, 5,15, 3,14, 7,11, 9,9, 9,5, 7,4, 5,4, 1,8,
    1,12, 2,16, 9,16, 12,14, 12,12};
constexpr Polygon kScriptSinDot1[] = {5, 3,12, 3,8, 9,5, 7,9, 3,12};
constexpr Polygon kScriptSinDot2[] = {5, 1,0, 2,0, 2,1, 1,1, 1,0};
constexpr Polygon kScriptSinDotDagesh[] = {5, 11,9, 12,9, 12,10, 11,10, 11,9};
constexpr Glyph kScriptSinDot = {{kScriptSinDot0, kScriptSinDot1, kScriptSinDot2, nullptr, nullptr}, kScriptSinDotDagesh, 13, 0, 0x2};

// KaphSofitSheva (183): Ktav Yad CLM Medium Italic U+05DA, fitted, with its mark drawn by hand
constexpr Polygon kScriptKaphSofitSheva0[] = {18,
    5,7, 9,6, 12,9, 11,14, 5,14, 4,19, 2,22, 4,22, 6,21, 4,21,
    6,15, 7,16, 10,16, 12,14, 12,7, 10,4, 6,4, 5,7};
constexpr Polygon kScriptKaphSofitSheva1[] = {5, 5,8, 6,8, 6,9, 5,9, 5,8};
constexpr Polygon kScriptKaphSofitSheva2[] = {5, 5,11, 6,11, 6,12, 5,12, 5,11};
constexpr Glyph kScriptKaphSofitSheva = {{kScriptKaphSofitSheva0, kScriptKaphSofitSheva1, kScriptKaphSofitSheva2, nullptr, nullptr}, nullptr, 12, 0, 0x0};

// KaphSofitQamats (184): Ktav Yad CLM Medium Italic U+05DA, fitted, with its mark drawn by hand
constexpr Polygon kScriptKaphSofitQamats0[] = {18,
    5,7, 9,6, 12,9, 11,14, 5,14, 4,19, 2,22, 4,22, 6,21, 4,21,
    6,15, 7,16, 10,16, 12,14, 12,7, 10,4, 6,4, 5,7};
constexpr Polygon kScriptKaphSofitQamats1[] = {9, 0,9, 4,9, 4,10, 3,10, 3,12, 2,12, 2,10, 0,10, 0,9};
constexpr Glyph kScriptKaphSofitQamats = {{kScriptKaphSofitQamats0, kScriptKaphSofitQamats1, nullptr, nullptr, nullptr}, nullptr, 15, 0, 0x0};

// clang-format on

constexpr fonts::FontEntry kOwnGlyphs[] = {
    {128, &kScriptAleph},
    {129, &kScriptBet},
    {130, &kScriptGimel},
    {131, &kScriptDalet},
    {132, &kScriptHeh},
    {133, &kScriptVav},
    {134, &kScriptZayin},
    {135, &kScriptChet},
    {136, &kScriptTeth},
    {137, &kScriptYod},
    {138, &kScriptKaphSofit},
    {139, &kScriptKaph},
    {140, &kScriptLamed},
    {141, &kScriptMemSofit},
    {142, &kScriptMem},
    {143, &kScriptNunSofit},
    {144, &kScriptNun},
    {145, &kScriptSamech},
    {146, &kScriptAyin},
    {147, &kScriptPeySofit},
    {148, &kScriptPe},
    {149, &kScriptTsadikSofit},
    {150, &kScriptTsadik},
    {151, &kScriptKof},
    {152, &kScriptRaish},
    {153, &kScriptShin},
    {154, &kScriptTav},
    {180, &kScriptLamedHolam},
    {181, &kScriptShinDot},
    {182, &kScriptSinDot},
    {183, &kScriptKaphSofitSheva},
    {184, &kScriptKaphSofitQamats},
};

}  // namespace

constinit const ScreenFont script_font = fonts::make_font(kOwnGlyphs, fonts::kSharedGlyphs);

}  // namespace hebrew

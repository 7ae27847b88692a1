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
constexpr Polygon kScriptAleph0[] = {9, 11,11, 6,12, 5,15, 6,16, 8,16, 7,16, 6,14, 9,11, 11,11};
constexpr Polygon kScriptAleph1[] = {7, 8,5, 1,15, 2,15, 0,16, 1,16, 9,5, 8,5};
constexpr Glyph kScriptAleph = {{kScriptAleph0, kScriptAleph1, nullptr, nullptr, nullptr}, nullptr, 14, 0, 0x0};

// Bet (129): Ktav Yad CLM Medium Italic U+05D1, fitted
constexpr Polygon kScriptBet0[] = {18,
    2,7, 6,5, 9,6, 12,9, 12,13, 10,16, 6,12, 3,16, 4,16, 6,13,
    9,17, 10,17, 12,15, 12,8, 10,5, 6,4, 3,5, 2,7};
constexpr Polygon kScriptBetDagesh[] = {5, 6,9, 7,9, 7,10, 6,10, 6,9};
constexpr Glyph kScriptBet = {{kScriptBet0, nullptr, nullptr, nullptr, nullptr}, kScriptBetDagesh, 12, 0, 0x0};

// Gimel (130): Ktav Yad CLM Medium Italic U+05D2, fitted
constexpr Polygon kScriptGimel0[] = {16,
    8,4, 7,4, 8,7, 9,8, 4,11, 3,15, 6,17, 7,16, 5,16, 4,14,
    4,12, 5,11, 9,9, 12,8, 9,7, 8,4};
constexpr Polygon kScriptGimelDagesh[] = {5, 9,11, 10,11, 10,12, 9,12, 9,11};
constexpr Glyph kScriptGimel = {{kScriptGimel0, nullptr, nullptr, nullptr, nullptr}, kScriptGimelDagesh, 11, 0, 0x0};

// Dalet (131): Ktav Yad CLM Medium Italic U+05D3, fitted
constexpr Polygon kScriptDalet0[] = {20,
    1,8, 2,8, 4,6, 8,5, 9,5, 11,8, 6,10, 6,11, 11,11, 11,14,
    9,16, 9,17, 12,14, 12,11, 10,9, 12,7, 10,4, 6,4, 2,6, 1,8};
constexpr Polygon kScriptDaletDagesh[] = {5, 3,10, 4,10, 4,11, 3,11, 3,10};
constexpr Glyph kScriptDalet = {{kScriptDalet0, nullptr, nullptr, nullptr, nullptr}, kScriptDaletDagesh, 13, 0, 0x0};

// Heh (132): Ktav Yad CLM Medium Italic U+05D4, fitted
constexpr Polygon kScriptHeh0[] = {6, 4,12, 5,16, 4,16, 5,14, 5,13, 4,12};
constexpr Polygon kScriptHeh1[] = {11,
    1,7, 5,6, 9,6, 12,10, 11,15, 10,17, 12,14, 12,8, 10,5, 6,4,
    1,7};
constexpr Polygon kScriptHehDagesh[] = {5, 6,9, 7,9, 7,10, 6,10, 6,9};
constexpr Glyph kScriptHeh = {{kScriptHeh0, kScriptHeh1, nullptr, nullptr, nullptr}, kScriptHehDagesh, 13, 0, 0x0};

// Vav (133): Ktav Yad CLM Medium Italic U+05D5, fitted
constexpr Polygon kScriptVav0[] = {4, 7,17, 10,12, 12,4, 7,17};
constexpr Polygon kScriptVavDagesh[] = {5, 7,8, 8,8, 8,9, 7,9, 7,8};
constexpr Glyph kScriptVav = {{kScriptVav0, nullptr, nullptr, nullptr, nullptr}, kScriptVavDagesh, 7, 0, 0x0};

// Zayin (134): Ktav Yad CLM Medium Italic U+05D6, fitted
constexpr Polygon kScriptZayin0[] = {14,
    9,5, 6,9, 10,9, 12,12, 9,17, 3,15, 5,17, 7,16, 11,15, 12,14,
    12,10, 10,8, 9,9, 9,5};
constexpr Polygon kScriptZayinDagesh[] = {5, 7,11, 8,11, 8,12, 7,12, 7,11};
constexpr Glyph kScriptZayin = {{kScriptZayin0, nullptr, nullptr, nullptr, nullptr}, kScriptZayinDagesh, 11, 0, 0x0};

// Chet (135): Ktav Yad CLM Medium Italic U+05D7, fitted
constexpr Polygon kScriptChet0[] = {13,
    2,15, 2,16, 5,8, 9,5, 9,4, 12,9, 11,13, 10,16, 12,13, 12,6,
    10,4, 5,5, 2,15};
constexpr Glyph kScriptChet = {{kScriptChet0, nullptr, nullptr, nullptr, nullptr}, nullptr, 12, 0, 0x0};

// Teth (136): Ktav Yad CLM Medium Italic U+05D8, fitted
constexpr Polygon kScriptTeth0[] = {16,
    7,5, 4,7, 1,11, 1,15, 4,17, 8,16, 12,13, 12,11, 9,15, 5,16,
    2,15, 2,12, 3,9, 5,7, 11,4, 7,5};
constexpr Polygon kScriptTethDagesh[] = {5, 6,9, 7,9, 7,10, 6,10, 6,9};
constexpr Glyph kScriptTeth = {{kScriptTeth0, nullptr, nullptr, nullptr, nullptr}, kScriptTethDagesh, 13, 0, 0x0};

// Yod (137): Ktav Yad CLM Medium Italic U+05D9, fitted
constexpr Polygon kScriptYod0[] = {6, 7,8, 6,9, 9,9, 12,5, 10,4, 7,8};
constexpr Polygon kScriptYodDagesh[] = {5, 5,5, 6,5, 6,6, 5,6, 5,5};
constexpr Glyph kScriptYod = {{kScriptYod0, nullptr, nullptr, nullptr, nullptr}, kScriptYodDagesh, 8, 0, 0x0};

// KaphSofit (138): Ktav Yad CLM Medium Italic U+05DA, fitted
constexpr Polygon kScriptKaphSofit0[] = {17,
    5,7, 9,5, 12,8, 11,15, 6,15, 2,22, 3,22, 4,20, 5,17, 5,14,
    8,16, 10,16, 12,14, 12,6, 9,4, 6,5, 5,7};
constexpr Glyph kScriptKaphSofit = {{kScriptKaphSofit0, nullptr, nullptr, nullptr, nullptr}, nullptr, 12, 0, 0x0};

// Kaph (139): Ktav Yad CLM Medium Italic U+05DB, fitted
constexpr Polygon kScriptKaph0[] = {17,
    6,4, 5,6, 10,5, 12,10, 11,13, 9,15, 6,16, 3,15, 2,15, 5,17,
    7,17, 11,15, 12,14, 12,7, 11,5, 9,4, 6,4};
constexpr Polygon kScriptKaphDagesh[] = {5, 6,9, 7,9, 7,10, 6,10, 6,9};
constexpr Glyph kScriptKaph = {{kScriptKaph0, nullptr, nullptr, nullptr, nullptr}, kScriptKaphDagesh, 12, 0, 0x0};

// Lamed (140): Ktav Yad CLM Medium Italic U+05DC, fitted
constexpr Polygon kScriptLamed0[] = {13,
    5,12, 3,12, 6,7, 4,8, 2,12, 2,16, 3,17, 7,2, 9,0, 12,0,
    9,0, 6,4, 5,12};
constexpr Polygon kScriptLamed1[] = {5, 4,15, 3,15, 2,12, 5,9, 4,15};
constexpr Polygon kScriptLamedDagesh[] = {5, 7,9, 8,9, 8,10, 7,10, 7,9};
constexpr Glyph kScriptLamed = {{kScriptLamed0, kScriptLamed1, nullptr, nullptr, nullptr}, kScriptLamedDagesh, 12, 0, 0x2};

// MemSofit (141): Ktav Yad CLM Medium Italic U+05DD, fitted
constexpr Polygon kScriptMemSofit0[] = {14,
    3,9, 1,19, 2,17, 3,12, 5,15, 6,16, 9,16, 12,13, 12,7, 11,5,
    9,4, 7,4, 5,6, 3,9};
constexpr Polygon kScriptMemSofit1[] = {9, 4,10, 5,7, 9,5, 12,9, 12,10, 10,15, 7,15, 4,12, 4,10};
constexpr Glyph kScriptMemSofit = {{kScriptMemSofit0, kScriptMemSofit1, nullptr, nullptr, nullptr}, nullptr, 13, 0, 0x2};

// Mem (142): Ktav Yad CLM Medium Italic U+05DE, fitted
constexpr Polygon kScriptMem0[] = {10, 0,16, 3,10, 7,17, 8,16, 12,4, 12,6, 7,16, 4,10, 3,9, 0,16};
constexpr Polygon kScriptMemDagesh[] = {5, 6,9, 7,9, 7,10, 6,10, 6,9};
constexpr Glyph kScriptMem = {{kScriptMem0, nullptr, nullptr, nullptr, nullptr}, kScriptMemDagesh, 14, 0, 0x0};

// NunSofit (143): Ktav Yad CLM Medium Italic U+05DF, fitted
constexpr Polygon kScriptNunSofit0[] = {7, 12,8, 10,18, 7,22, 10,17, 12,6, 12,4, 12,8};
constexpr Glyph kScriptNunSofit = {{kScriptNunSofit0, nullptr, nullptr, nullptr, nullptr}, nullptr, 7, 0, 0x0};

// Nun (144): Ktav Yad CLM Medium Italic U+05E0, fitted
constexpr Polygon kScriptNun0[] = {7, 8,21, 10,15, 12,4, 10,17, 7,22, 5,22, 8,21};
constexpr Polygon kScriptNunDagesh[] = {5, 8,9, 9,9, 9,10, 8,10, 8,9};
constexpr Glyph kScriptNun = {{kScriptNun0, nullptr, nullptr, nullptr, nullptr}, kScriptNunDagesh, 11, 0, 0x0};

// Samech (145): Ktav Yad CLM Medium Italic U+05E1, fitted
constexpr Polygon kScriptSamech0[] = {10, 0,9, 0,14, 3,17, 6,17, 10,15, 12,12, 12,7, 10,4, 5,4, 0,9};
constexpr Polygon kScriptSamech1[] = {9, 1,9, 9,5, 12,8, 11,12, 9,14, 4,16, 2,15, 1,13, 1,9};
constexpr Polygon kScriptSamechDagesh[] = {5, 5,9, 6,9, 6,10, 5,10, 5,9};
constexpr Glyph kScriptSamech = {{kScriptSamech0, kScriptSamech1, nullptr, nullptr, nullptr}, kScriptSamechDagesh, 14, 0, 0x2};

// Ayin (146): Ktav Yad CLM Medium Italic U+05E2, fitted
constexpr Polygon kScriptAyin0[] = {14,
    11,4, 9,6, 1,6, 8,7, 4,12, 2,15, 4,17, 10,15, 12,12, 12,10,
    11,6, 12,5, 12,4, 11,4};
constexpr Polygon kScriptAyin1[] = {7, 9,7, 11,9, 11,13, 4,16, 4,13, 7,10, 9,7};
constexpr Glyph kScriptAyin = {{kScriptAyin0, kScriptAyin1, nullptr, nullptr, nullptr}, nullptr, 13, 0, 0x2};

// PeySofit (147): Ktav Yad CLM Medium Italic U+05E3, fitted
constexpr Polygon kScriptPeySofit0[] = {13,
    9,7, 12,6, 12,4, 10,7, 3,9, 2,11, 3,12, 4,12, 2,10, 9,6,
    11,5, 5,17, 9,7};
constexpr Polygon kScriptPeySofit1[] = {4, 6,13, 5,16, 5,14, 6,13};
constexpr Polygon kScriptPeySofit2[] = {4, 11,4, 12,5, 10,7, 11,4};
constexpr Glyph kScriptPeySofit = {{kScriptPeySofit0, kScriptPeySofit1, kScriptPeySofit2, nullptr, nullptr}, nullptr, 12, 0, 0x6};

// Pe (148): Ktav Yad CLM Medium Italic U+05E4, fitted
constexpr Polygon kScriptPe0[] = {21,
    7,5, 11,6, 11,12, 7,16, 3,16, 2,13, 6,11, 2,11, 1,13, 1,15,
    4,17, 6,17, 10,15, 12,12, 12,6, 9,4, 6,4, 3,5, 1,7, 1,8,
    7,5};
constexpr Polygon kScriptPeDagesh[] = {5, 6,8, 7,8, 7,9, 6,9, 6,8};
constexpr Glyph kScriptPe = {{kScriptPe0, nullptr, nullptr, nullptr, nullptr}, kScriptPeDagesh, 13, 0, 0x0};

// TsadikSofit (149): Ktav Yad CLM Medium Italic U+05E5, fitted
constexpr Polygon kScriptTsadikSofit0[] = {17,
    4,7, 2,11, 6,13, 7,11, 5,13, 4,16, 5,16, 8,11, 10,10, 12,5,
    10,5, 7,11, 3,12, 2,9, 4,7, 6,7, 4,7};
constexpr Polygon kScriptTsadikSofit1[] = {4, 7,13, 6,15, 5,16, 7,13};
constexpr Polygon kScriptTsadikSofit2[] = {5, 8,11, 10,5, 12,4, 12,7, 8,11};
constexpr Glyph kScriptTsadikSofit = {{kScriptTsadikSofit0, kScriptTsadikSofit1, kScriptTsadikSofit2, nullptr, nullptr}, nullptr, 12, 0, 0x6};

// Tsadik (150): Ktav Yad CLM Medium Italic U+05E6, fitted
constexpr Polygon kScriptTsadik0[] = {18,
    6,7, 10,5, 12,5, 11,8, 8,9, 12,12, 10,16, 2,16, 7,17, 11,15,
    12,14, 12,11, 10,9, 12,7, 12,4, 10,4, 7,5, 6,7};
constexpr Polygon kScriptTsadikDagesh[] = {5, 5,9, 6,9, 6,10, 5,10, 5,9};
constexpr Glyph kScriptTsadik = {{kScriptTsadik0, nullptr, nullptr, nullptr, nullptr}, kScriptTsadikDagesh, 13, 0, 0x0};

// Kof (151): Ktav Yad CLM Medium Italic U+05E7, fitted
constexpr Polygon kScriptKof0[] = {5, 5,18, 2,22, 6,17, 7,10, 5,18};
constexpr Polygon kScriptKof1[] = {14,
    5,8, 7,6, 9,5, 11,7, 12,9, 11,14, 10,13, 10,14, 12,11, 12,6,
    10,4, 8,4, 5,6, 5,8};
constexpr Polygon kScriptKofDagesh[] = {5, 9,9, 10,9, 10,10, 9,10, 9,9};
constexpr Glyph kScriptKof = {{kScriptKof0, kScriptKof1, nullptr, nullptr, nullptr}, kScriptKofDagesh, 13, 0, 0x0};

// Raish (152): Ktav Yad CLM Medium Italic U+05E8, fitted
constexpr Polygon kScriptRaish0[] = {13,
    3,9, 6,6, 8,5, 11,7, 12,11, 10,17, 12,14, 12,7, 11,5, 8,4,
    7,4, 4,6, 3,9};
constexpr Glyph kScriptRaish = {{kScriptRaish0, nullptr, nullptr, nullptr, nullptr}, nullptr, 11, 0, 0x0};

// Shin (153): Ktav Yad CLM Medium Italic U+05E9, fitted
constexpr Polygon kScriptShin0[] = {18,
    7,15, 3,16, 2,13, 8,10, 8,8, 9,7, 8,5, 7,4, 5,4, 2,6,
    0,10, 0,14, 4,17, 5,17, 9,16, 12,14, 12,13, 7,15};
constexpr Polygon kScriptShin1[] = {7, 1,13, 1,9, 4,6, 6,5, 8,7, 4,11, 1,13};
constexpr Polygon kScriptShinDagesh[] = {5, 10,9, 11,9, 11,10, 10,10, 10,9};
constexpr Glyph kScriptShin = {{kScriptShin0, kScriptShin1, nullptr, nullptr, nullptr}, kScriptShinDagesh, 15, 0, 0x2};

// Tav (154): Ktav Yad CLM Medium Italic U+05EA, fitted
constexpr Polygon kScriptTav0[] = {16,
    5,15, 3,17, 0,17, 1,18, 3,18, 6,14, 6,7, 10,5, 11,6, 12,10,
    11,16, 12,13, 12,6, 10,4, 7,5, 5,15};
constexpr Polygon kScriptTavDagesh[] = {5, 8,9, 9,9, 9,10, 8,10, 8,9};
constexpr Glyph kScriptTav = {{kScriptTav0, nullptr, nullptr, nullptr, nullptr}, kScriptTavDagesh, 14, 0, 0x0};

// LamedHolam (180): Ktav Yad CLM Medium Italic U+05DC, fitted, with its mark drawn by hand
constexpr Polygon kScriptLamedHolam0[] = {11,
    5,12, 5,8, 3,12, 3,17, 5,14, 7,3, 10,0, 12,0, 10,0, 7,2,
    5,12};
constexpr Polygon kScriptLamedHolam1[] = {5, 4,16, 3,14, 4,11, 6,9, 4,16};
constexpr Polygon kScriptLamedHolam2[] = {5, 0,0, 1,0, 1,1, 0,1, 0,0};
constexpr Polygon kScriptLamedHolamDagesh[] = {5, 8,9, 9,9, 9,10, 8,10, 8,9};
constexpr Glyph kScriptLamedHolam = {{kScriptLamedHolam0, kScriptLamedHolam1, kScriptLamedHolam2, nullptr, nullptr}, kScriptLamedHolamDagesh, 12, 0, 0x2};

// ShinDot (181): Ktav Yad CLM Medium Italic U+05E9, fitted, with its mark drawn by hand
constexpr Polygon kScriptShinDot0[] = {17,
    5,16, 2,13, 3,13, 7,11, 9,8, 9,6, 8,4, 5,4, 3,6, 1,9,
    1,13, 3,16, 6,17, 9,16, 12,14, 12,13, 5,16};
constexpr Polygon kScriptShinDot1[] = {8, 2,13, 2,10, 3,7, 7,5, 6,5, 9,6, 7,9, 2,13};
constexpr Polygon kScriptShinDot2[] = {5, 11,0, 12,0, 12,1, 11,1, 11,0};
constexpr Polygon kScriptShinDotDagesh[] = {5, 10,10, 11,10, 11,11, 10,11, 10,10};
constexpr Glyph kScriptShinDot = {{kScriptShinDot0, kScriptShinDot1, kScriptShinDot2, nullptr, nullptr}, kScriptShinDotDagesh, 13, 0, 0x2};

// SinDot (182): Ktav Yad CLM Medium Italic U+05E9, fitted, with its mark drawn by hand
constexpr Polygon kScriptSinDot0[] = {17,
    5,16, 2,13, 3,13, 7,11, 9,8, 9,6, 8,4, 5,4, 3,6, 1,9,
    1,13, 3,16, 6,17, 9,16, 12,14, 12,13, 5,16};
constexpr Polygon kScriptSinDot1[] = {8, 2,13, 2,10, 3,7, 7,5, 6,5, 9,6, 7,9, 2,13};
constexpr Polygon kScriptSinDot2[] = {5, 1,0, 2,0, 2,1, 1,1, 1,0};
constexpr Polygon kScriptSinDotDagesh[] = {5, 10,10, 11,10, 11,11, 10,11, 10,10};
constexpr Glyph kScriptSinDot = {{kScriptSinDot0, kScriptSinDot1, kScriptSinDot2, nullptr, nullptr}, kScriptSinDotDagesh, 13, 0, 0x2};

// KaphSofitSheva (183): Ktav Yad CLM Medium Italic U+05DA, fitted, with its mark drawn by hand
constexpr Polygon kScriptKaphSofitSheva0[] = {17,
    5,7, 9,5, 12,8, 11,15, 6,15, 2,22, 3,22, 4,20, 5,17, 5,14,
    8,16, 10,16, 12,14, 12,6, 9,4, 6,5, 5,7};
constexpr Polygon kScriptKaphSofitSheva1[] = {5, 5,8, 6,8, 6,9, 5,9, 5,8};
constexpr Polygon kScriptKaphSofitSheva2[] = {5, 5,11, 6,11, 6,12, 5,12, 5,11};
constexpr Glyph kScriptKaphSofitSheva = {{kScriptKaphSofitSheva0, kScriptKaphSofitSheva1, kScriptKaphSofitSheva2, nullptr, nullptr}, nullptr, 12, 0, 0x0};

// KaphSofitQamats (184): Ktav Yad CLM Medium Italic U+05DA, fitted, with its mark drawn by hand
constexpr Polygon kScriptKaphSofitQamats0[] = {17,
    5,7, 9,5, 12,8, 11,15, 6,15, 2,22, 3,22, 4,20, 5,17, 5,14,
    8,16, 10,16, 12,14, 12,6, 9,4, 6,5, 5,7};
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

// SPDX-License-Identifier: GPL-2.0-or-later
// The block letters (plain print Hebrew): the Hebrew letters and the precomposed letters
// of one screen font. Written by the screen font generator (tools/screen_fonts)
// from Simple CLM Medium and the hand corrections in
// tools/screen_fonts/block.txt; change those and run the generator again.
#include "display/fonts/font_builder.h"
#include "display/fonts/shared_glyphs.h"

namespace hebrew {
namespace {

// clang-format off
// Aleph (128): Simple CLM Medium U+05D0, fitted
constexpr Polygon kBlockAleph0[] = {17,
    3,16, 0,16, 1,10, 4,7, 0,4, 3,4, 9,10, 9,4, 12,4, 11,8,
    11,9, 9,11, 12,16, 10,16, 5,9, 2,13, 3,16};
constexpr Glyph kBlockAleph = {{kBlockAleph0, nullptr, nullptr, nullptr, nullptr}, nullptr, 14, 0, 0x0};

// Bet (129): Simple CLM Medium U+05D1, fitted
constexpr Polygon kBlockBet0[] = {10, 4,4, 8,4, 11,6, 11,13, 12,16, 2,16, 9,14, 9,6, 3,5, 4,4};
constexpr Polygon kBlockBetDagesh[] = {5, 6,9, 7,9, 7,10, 6,10, 6,9};
constexpr Glyph kBlockBet = {{kBlockBet0, nullptr, nullptr, nullptr, nullptr}, kBlockBetDagesh, 12, 0, 0x0};

// Gimel (130): Simple CLM Medium U+05D2, fitted
constexpr Polygon kBlockGimel0[] = {12,
    6,4, 10,4, 12,6, 12,16, 10,16, 10,13, 7,16, 5,16, 10,10, 10,6,
    7,6, 6,4};
constexpr Polygon kBlockGimelDagesh[] = {5, 7,8, 8,8, 8,9, 7,9, 7,8};
constexpr Glyph kBlockGimel = {{kBlockGimel0, nullptr, nullptr, nullptr, nullptr}, kBlockGimelDagesh, 9, 0, 0x0};

// Dalet (131): Simple CLM Medium U+05D3, fitted
constexpr Polygon kBlockDalet0[] = {9, 9,6, 2,5, 3,4, 12,4, 12,5, 11,7, 11,16, 9,16, 9,6};
constexpr Polygon kBlockDaletDagesh[] = {5, 6,9, 7,9, 7,10, 6,10, 6,9};
constexpr Glyph kBlockDalet = {{kBlockDalet0, nullptr, nullptr, nullptr, nullptr}, kBlockDaletDagesh, 13, 2, 0x0};

// Heh (132): Simple CLM Medium U+05D4, fitted
constexpr Polygon kBlockHeh0[] = {9, 11,9, 9,6, 2,6, 1,4, 10,4, 12,6, 12,16, 10,16, 11,9};
constexpr Polygon kBlockHeh1[] = {4, 1,10, 3,9, 3,16, 1,10};
constexpr Polygon kBlockHehDagesh[] = {5, 6,9, 7,9, 7,10, 6,10, 6,9};
constexpr Glyph kBlockHeh = {{kBlockHeh0, kBlockHeh1, nullptr, nullptr, nullptr}, kBlockHehDagesh, 13, 0, 0x0};

// Vav (133): Simple CLM Medium U+05D5, fitted
constexpr Polygon kBlockVav0[] = {7, 12,4, 12,16, 11,16, 10,4, 10,6, 9,4, 12,4};
constexpr Polygon kBlockVavDagesh[] = {5, 7,9, 8,9, 8,10, 7,10, 7,9};
constexpr Glyph kBlockVav = {{kBlockVav0, nullptr, nullptr, nullptr, nullptr}, kBlockVavDagesh, 7, 1, 0x0};

// Zayin (134): Simple CLM Medium U+05D6, fitted
constexpr Polygon kBlockZayin0[] = {13,
    9,9, 9,16, 8,16, 7,13, 8,7, 10,6, 8,6, 6,5, 6,4, 12,4,
    12,5, 10,7, 9,9};
constexpr Polygon kBlockZayinDagesh[] = {5, 11,9, 12,9, 12,10, 11,10, 11,9};
constexpr Glyph kBlockZayin = {{kBlockZayin0, nullptr, nullptr, nullptr, nullptr}, kBlockZayinDagesh, 9, 0, 0x0};

// Chet (135): Simple CLM Medium U+05D7, fitted
constexpr Polygon kBlockChet0[] = {9, 11,4, 12,7, 12,16, 10,6, 4,6, 5,15, 3,16, 3,4, 11,4};
constexpr Glyph kBlockChet = {{kBlockChet0, nullptr, nullptr, nullptr, nullptr}, nullptr, 12, 0, 0x0};

// Teth (136): Simple CLM Medium U+05D8, fitted
constexpr Polygon kBlockTeth0[] = {16,
    7,4, 10,4, 12,6, 12,14, 10,16, 4,16, 2,14, 2,4, 4,4, 4,14,
    7,16, 10,14, 11,11, 10,6, 6,5, 7,4};
constexpr Polygon kBlockTethDagesh[] = {5, 6,9, 7,9, 7,10, 6,10, 6,9};
constexpr Glyph kBlockTeth = {{kBlockTeth0, nullptr, nullptr, nullptr, nullptr}, kBlockTethDagesh, 13, 0, 0x0};

// Yod (137): Simple CLM Medium U+05D9, fitted
constexpr Polygon kBlockYod0[] = {5, 11,10, 10,4, 12,4, 12,10, 11,10};
constexpr Polygon kBlockYodDagesh[] = {5, 7,6, 8,6, 8,7, 7,7, 7,6};
constexpr Glyph kBlockYod = {{kBlockYod0, nullptr, nullptr, nullptr, nullptr}, kBlockYodDagesh, 8, 1, 0x0};

// KaphSofit (138): Simple CLM Medium U+05DA, fitted
constexpr Polygon kBlockKaphSofit0[] = {9, 3,5, 3,4, 10,4, 12,6, 12,19, 11,19, 10,6, 9,6, 3,5};
constexpr Glyph kBlockKaphSofit = {{kBlockKaphSofit0, nullptr, nullptr, nullptr, nullptr}, nullptr, 12, 3, 0x0};

// Kaph (139): Simple CLM Medium U+05DB, fitted
constexpr Polygon kBlockKaph0[] = {11,
    3,4, 9,4, 12,7, 12,14, 10,16, 2,16, 10,14, 10,7, 8,6, 2,5,
    3,4};
constexpr Polygon kBlockKaphDagesh[] = {5, 6,9, 7,9, 7,10, 6,10, 6,9};
constexpr Glyph kBlockKaph = {{kBlockKaph0, nullptr, nullptr, nullptr, nullptr}, kBlockKaphDagesh, 12, 0, 0x0};

// Lamed (140): Simple CLM Medium U+05DC, fitted
constexpr Polygon kBlockLamed0[] = {12,
    11,6, 3,5, 3,1, 2,1, 2,0, 5,0, 5,4, 12,4, 12,8, 8,16,
    6,15, 11,6};
constexpr Polygon kBlockLamedDagesh[] = {5, 6,8, 7,8, 7,9, 6,9, 6,8};
constexpr Glyph kBlockLamed = {{kBlockLamed0, nullptr, nullptr, nullptr, nullptr}, kBlockLamedDagesh, 12, 0, 0x0};

// MemSofit (141): Simple CLM Medium U+05DD, fitted
constexpr Polygon kBlockMemSofit0[] = {6, 10,4, 12,6, 12,16, 2,16, 1,4, 10,4};
constexpr Polygon kBlockMemSofit1[] = {6, 11,8, 9,6, 3,6, 4,15, 10,15, 11,8};
constexpr Glyph kBlockMemSofit = {{kBlockMemSofit0, kBlockMemSofit1, nullptr, nullptr, nullptr}, nullptr, 13, 0, 0x2};

// Mem (142): Simple CLM Medium U+05DE, fitted
constexpr Polygon kBlockMem0[] = {19,
    3,7, 6,4, 11,5, 12,8, 12,14, 10,16, 5,16, 10,13, 11,9, 9,6,
    6,6, 5,7, 3,11, 3,16, 1,16, 1,7, 0,4, 2,4, 3,7};
constexpr Polygon kBlockMemDagesh[] = {5, 6,9, 7,9, 7,10, 6,10, 6,9};
constexpr Glyph kBlockMem = {{kBlockMem0, nullptr, nullptr, nullptr, nullptr}, kBlockMemDagesh, 14, 0, 0x0};

// NunSofit (143): Simple CLM Medium U+05DF, fitted
constexpr Polygon kBlockNunSofit0[] = {5, 12,19, 11,19, 10,4, 12,4, 12,19};
constexpr Glyph kBlockNunSofit = {{kBlockNunSofit0, nullptr, nullptr, nullptr, nullptr}, nullptr, 7, 0, 0x0};

// Nun (144): Simple CLM Medium U+05E0, fitted
constexpr Polygon kBlockNun0[] = {8, 8,4, 12,4, 12,16, 6,16, 11,14, 10,6, 7,5, 8,4};
constexpr Polygon kBlockNunDagesh[] = {5, 7,9, 8,9, 8,10, 7,10, 7,9};
constexpr Glyph kBlockNun = {{kBlockNun0, nullptr, nullptr, nullptr, nullptr}, kBlockNunDagesh, 8, 0, 0x0};

// Samech (145): Simple CLM Medium U+05E1, fitted
constexpr Polygon kBlockSamech0[] = {8, 9,4, 12,6, 12,14, 10,16, 3,16, 1,14, 1,4, 9,4};
constexpr Polygon kBlockSamech1[] = {7, 3,6, 3,13, 5,15, 9,15, 11,10, 9,6, 3,6};
constexpr Polygon kBlockSamechDagesh[] = {5, 6,9, 7,9, 7,10, 6,10, 6,9};
constexpr Glyph kBlockSamech = {{kBlockSamech0, kBlockSamech1, nullptr, nullptr, nullptr}, kBlockSamechDagesh, 14, 0, 0x2};

// Ayin (146): Simple CLM Medium U+05E2, fitted
constexpr Polygon kBlockAyin0[] = {12,
    12,4, 12,13, 11,15, 1,19, 1,18, 5,15, 2,4, 4,4, 7,15, 11,11,
    10,4, 12,4};
constexpr Glyph kBlockAyin = {{kBlockAyin0, nullptr, nullptr, nullptr, nullptr}, nullptr, 13, 0, 0x0};

// PeySofit (147): Simple CLM Medium U+05E3, fitted
constexpr Polygon kBlockPeySofit0[] = {14,
    2,4, 10,4, 12,6, 12,19, 11,19, 10,6, 4,6, 4,9, 5,10, 6,10,
    6,11, 3,11, 2,10, 2,4};
constexpr Glyph kBlockPeySofit = {{kBlockPeySofit0, nullptr, nullptr, nullptr, nullptr}, nullptr, 12, 0, 0x0};

// Pe (148): Simple CLM Medium U+05E4, fitted
constexpr Polygon kBlockPe0[] = {16,
    1,4, 10,4, 12,6, 12,13, 10,16, 1,16, 9,14, 11,11, 10,7, 9,6,
    4,5, 3,9, 6,11, 3,11, 1,9, 1,4};
constexpr Polygon kBlockPeDagesh[] = {5, 7,8, 8,8, 8,9, 7,9, 7,8};
constexpr Glyph kBlockPe = {{kBlockPe0, nullptr, nullptr, nullptr, nullptr}, kBlockPeDagesh, 13, 0, 0x0};

// TsadikSofit (149): Simple CLM Medium U+05E5, fitted
constexpr Polygon kBlockTsadikSofit0[] = {16,
    2,4, 4,4, 7,8, 8,11, 10,9, 10,6, 9,4, 12,4, 12,9, 8,13,
    8,19, 7,19, 6,11, 4,6, 2,6, 2,4};
constexpr Glyph kBlockTsadikSofit = {{kBlockTsadikSofit0, nullptr, nullptr, nullptr, nullptr}, nullptr, 12, 0, 0x0};

// Tsadik (150): Simple CLM Medium U+05E6, fitted
constexpr Polygon kBlockTsadik0[] = {16,
    12,4, 12,8, 10,12, 12,14, 12,16, 1,16, 9,14, 2,5, 2,4, 4,4,
    9,10, 10,9, 10,6, 9,5, 9,4, 12,4};
constexpr Polygon kBlockTsadikDagesh[] = {5, 4,12, 5,12, 5,13, 4,13, 4,12};
constexpr Glyph kBlockTsadik = {{kBlockTsadik0, nullptr, nullptr, nullptr, nullptr}, kBlockTsadikDagesh, 13, 0, 0x0};

// Kof (151): Simple CLM Medium U+05E7, fitted
constexpr Polygon kBlockKof0[] = {8, 12,7, 8,17, 6,17, 10,6, 1,5, 2,4, 12,4, 12,7};
constexpr Polygon kBlockKof1[] = {5, 1,9, 3,9, 3,19, 1,19, 1,9};
constexpr Polygon kBlockKofDagesh[] = {5, 5,9, 6,9, 6,10, 5,10, 5,9};
constexpr Glyph kBlockKof = {{kBlockKof0, kBlockKof1, nullptr, nullptr, nullptr}, kBlockKofDagesh, 13, 0, 0x0};

// Raish (152): Simple CLM Medium U+05E8, fitted
constexpr Polygon kBlockRaish0[] = {9, 11,9, 9,6, 3,5, 3,4, 10,4, 12,6, 12,16, 10,16, 11,9};
constexpr Polygon kBlockRaishDagesh[] = {5, 7,9, 8,9, 8,10, 7,10, 7,9};
constexpr Glyph kBlockRaish = {{kBlockRaish0, nullptr, nullptr, nullptr, nullptr}, kBlockRaishDagesh, 11, 1, 0x0};

// Shin (153): Simple CLM Medium U+05E9, fitted
constexpr Polygon kBlockShin0[] = {19,
    2,4, 3,13, 6,8, 5,4, 7,4, 7,10, 5,12, 2,12, 5,15, 8,15,
    11,12, 11,4, 12,4, 12,14, 10,16, 3,16, 1,13, 0,4, 2,4};
constexpr Polygon kBlockShinDagesh[] = {5, 8,10, 9,10, 9,11, 8,11, 8,10};
constexpr Glyph kBlockShin = {{kBlockShin0, nullptr, nullptr, nullptr, nullptr}, kBlockShinDagesh, 15, 0, 0x0};

// Tav (154): Simple CLM Medium U+05EA, fitted
constexpr Polygon kBlockTav0[] = {12,
    3,14, 3,7, 1,4, 10,4, 12,6, 12,16, 10,6, 5,6, 5,14, 4,16,
    0,16, 3,14};
constexpr Polygon kBlockTavDagesh[] = {5, 7,9, 8,9, 8,10, 7,10, 7,9};
constexpr Glyph kBlockTav = {{kBlockTav0, nullptr, nullptr, nullptr, nullptr}, kBlockTavDagesh, 14, 0, 0x0};

// LamedHolam (180): Simple CLM Medium U+05DC, fitted, with its mark drawn by hand
constexpr Polygon kBlockLamedHolam0[] = {12,
    11,6, 3,5, 3,1, 2,1, 2,0, 5,0, 5,4, 12,4, 12,8, 8,16,
    6,15, 11,6};
constexpr Polygon kBlockLamedHolam1[] = {5, 0,0, 1,0, 1,1, 0,1, 0,0};
constexpr Polygon kBlockLamedHolamDagesh[] = {5, 6,8, 7,8, 7,9, 6,9, 6,8};
constexpr Glyph kBlockLamedHolam = {{kBlockLamedHolam0, kBlockLamedHolam1, nullptr, nullptr, nullptr}, kBlockLamedHolamDagesh, 14, 0, 0x0};

// ShinDot (181): Simple CLM Medium U+05E9, fitted, with its mark drawn by hand
constexpr Polygon kBlockShinDot0[] = {19,
    2,4, 3,13, 6,8, 5,4, 7,4, 7,10, 5,12, 2,12, 5,15, 8,15,
    11,12, 11,4, 12,4, 12,14, 10,16, 3,16, 1,13, 0,4, 2,4};
constexpr Polygon kBlockShinDot1[] = {5, 11,0, 12,0, 12,1, 11,1, 11,0};
constexpr Polygon kBlockShinDotDagesh[] = {5, 8,10, 9,10, 9,11, 8,11, 8,10};
constexpr Glyph kBlockShinDot = {{kBlockShinDot0, kBlockShinDot1, nullptr, nullptr, nullptr}, kBlockShinDotDagesh, 15, 0, 0x0};

// SinDot (182): Simple CLM Medium U+05E9, fitted, with its mark drawn by hand
constexpr Polygon kBlockSinDot0[] = {19,
    2,4, 3,13, 6,8, 5,4, 7,4, 7,10, 5,12, 2,12, 5,15, 8,15,
    11,12, 11,4, 12,4, 12,14, 10,16, 3,16, 1,13, 0,4, 2,4};
constexpr Polygon kBlockSinDot1[] = {5, 0,0, 1,0, 1,1, 0,1, 0,0};
constexpr Polygon kBlockSinDotDagesh[] = {5, 8,10, 9,10, 9,11, 8,11, 8,10};
constexpr Glyph kBlockSinDot = {{kBlockSinDot0, kBlockSinDot1, nullptr, nullptr, nullptr}, kBlockSinDotDagesh, 15, 0, 0x0};

// KaphSofitSheva (183): Simple CLM Medium U+05DA, fitted, with its mark drawn by hand
constexpr Polygon kBlockKaphSofitSheva0[] = {9, 3,5, 3,4, 10,4, 12,6, 12,19, 11,19, 10,6, 9,6, 3,5};
constexpr Polygon kBlockKaphSofitSheva1[] = {5, 6,8, 7,8, 7,9, 6,9, 6,8};
constexpr Polygon kBlockKaphSofitSheva2[] = {5, 6,11, 7,11, 7,12, 6,12, 6,11};
constexpr Glyph kBlockKaphSofitSheva = {{kBlockKaphSofitSheva0, kBlockKaphSofitSheva1, kBlockKaphSofitSheva2, nullptr, nullptr}, nullptr, 12, 3, 0x0};

// KaphSofitQamats (184): Simple CLM Medium U+05DA, fitted, with its mark drawn by hand
constexpr Polygon kBlockKaphSofitQamats0[] = {9, 3,5, 3,4, 10,4, 12,6, 12,19, 11,19, 10,6, 9,6, 3,5};
constexpr Polygon kBlockKaphSofitQamats1[] = {9, 4,9, 8,9, 8,10, 7,10, 7,12, 6,12, 6,10, 4,10, 4,9};
constexpr Glyph kBlockKaphSofitQamats = {{kBlockKaphSofitQamats0, kBlockKaphSofitQamats1, nullptr, nullptr, nullptr}, nullptr, 12, 3, 0x0};

// clang-format on

constexpr fonts::FontEntry kOwnGlyphs[] = {
    {128, &kBlockAleph},
    {129, &kBlockBet},
    {130, &kBlockGimel},
    {131, &kBlockDalet},
    {132, &kBlockHeh},
    {133, &kBlockVav},
    {134, &kBlockZayin},
    {135, &kBlockChet},
    {136, &kBlockTeth},
    {137, &kBlockYod},
    {138, &kBlockKaphSofit},
    {139, &kBlockKaph},
    {140, &kBlockLamed},
    {141, &kBlockMemSofit},
    {142, &kBlockMem},
    {143, &kBlockNunSofit},
    {144, &kBlockNun},
    {145, &kBlockSamech},
    {146, &kBlockAyin},
    {147, &kBlockPeySofit},
    {148, &kBlockPe},
    {149, &kBlockTsadikSofit},
    {150, &kBlockTsadik},
    {151, &kBlockKof},
    {152, &kBlockRaish},
    {153, &kBlockShin},
    {154, &kBlockTav},
    {180, &kBlockLamedHolam},
    {181, &kBlockShinDot},
    {182, &kBlockSinDot},
    {183, &kBlockKaphSofitSheva},
    {184, &kBlockKaphSofitQamats},
};

}  // namespace

constinit const ScreenFont block_font = fonts::make_font(kOwnGlyphs, fonts::kSharedGlyphs);

}  // namespace hebrew

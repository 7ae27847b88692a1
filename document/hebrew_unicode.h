// SPDX-License-Identifier: GPL-2.0-or-later
// What the Unicode characters of Hebrew text mean to a document: letters,
// points and their canonical order, the composed presentation forms taken
// apart, and the punctuation that has a look-alike among the display codes.
#pragma once

#include <cstdint>
#include <string>

namespace doc::unicode {

constexpr char32_t kAleph = 0x05D0;  // the letters run Aleph to Tav as display codes 128 to 154
constexpr char32_t kTav = 0x05EA;
constexpr char32_t kLamed = 0x05DC;
constexpr char32_t kKaphSofit = 0x05DA;
constexpr char32_t kShin = 0x05E9;
constexpr char32_t kSheva = 0x05B0;
constexpr char32_t kHolam = 0x05B9;
constexpr char32_t kQamats = 0x05B8;
constexpr char32_t kDagesh = 0x05BC;
constexpr char32_t kShinDot = 0x05C1;
constexpr char32_t kSinDot = 0x05C2;

// The canonical combining class of c: 0 for a character that starts a
// cluster, the Unicode class for the Hebrew points and accents.
int combining_class(char32_t c);
// True for a combining mark, which belongs to the character before it.
bool is_combining_mark(char32_t c);

// Appends what c stands for in a document: a presentation form (U+FB1D to
// U+FB4F) or a Yiddish ligature taken apart into letter and points, a dash,
// quote, space or Hebrew punctuation as its ASCII look-alike, nothing for an
// invisible format character (direction marks, joiners, the byte order
// mark), and c itself for everything else.
void fold_character(char32_t c, std::u32string& out);

// The vowel-mark display code (156 to 176) of a point, or 0 for any other
// character. Holam for Vav and qamats qatan read as holam and qamats.
uint8_t vowel_code_of(char32_t point);
// The point of a vowel-mark display code, or 0.
char32_t point_of_vowel_code(uint8_t code);

}  // namespace doc::unicode

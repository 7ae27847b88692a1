// SPDX-License-Identifier: GPL-2.0-or-later
#include "document/hebrew_unicode.h"

namespace doc::unicode {
namespace {

// Classes of the accents U+0591 to U+05AF.
constexpr uint8_t kAccentClasses[] = {220, 230, 230, 230, 230, 220, 230, 230, 230, 222, 220,
                                      230, 230, 230, 230, 230, 230, 220, 220, 220, 220, 220,
                                      220, 230, 230, 220, 230, 230, 222, 228, 230};

// The points U+05B0 (sheva) to U+05BB (qubuts): class and vowel display code.
struct Point {
  uint8_t combining_class;
  uint8_t code;
};
constexpr Point kPoints[] = {{10, 164}, {11, 176}, {12, 174}, {13, 172}, {14, 166}, {15, 160},
                             {16, 162}, {17, 158}, {18, 156}, {19, 168}, {19, 168}, {20, 170}};

// Other combining marks the document cannot hold; their order among
// themselves does not matter, since none of them is kept.
bool is_other_mark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F && c != 0x034F) || (c >= 0x0483 && c <= 0x0489) ||
         (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
         (c >= 0x06D6 && c <= 0x06ED) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
         (c >= 0xFE20 && c <= 0xFE2F);
}

bool is_invisible(char32_t c) {
  return c == 0x00AD || c == 0x034F || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
         (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

// The ASCII look-alike of a punctuation character or space, or 0.
char32_t look_alike(char32_t c) {
  if (c == 0x05BE || (c >= 0x2010 && c <= 0x2015) || c == 0x2212) return '-';   // maqaf, dashes
  if (c == 0x05C3) return ':';                                                  // sof pasuq
  if (c == 0x05F3 || (c >= 0x2018 && c <= 0x201B) || c == 0x2032) return '\'';  // geresh
  if (c == 0x05F4 || (c >= 0x201C && c <= 0x201F) || c == 0x2033 || c == 0x00AB || c == 0x00BB)
    return '"';  // gershayim, double quotes
  if (c == '\t' || c == 0x00A0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
      c == 0x3000)
    return ' ';
  return 0;
}

// Letters of the presentation forms U+FB21 to U+FB28 (wide letters).
constexpr char32_t kWideLetters[] = {0x05D0, 0x05D3, 0x05D4, 0x05DB,
                                     0x05DC, 0x05DD, 0x05E8, 0x05EA};

// The presentation forms and ligatures taken apart; false if c is none.
bool take_apart(char32_t c, std::u32string& out) {
  auto put = [&out](std::initializer_list<char32_t> parts) {
    out.append(parts.begin(), parts.end());
    return true;
  };
  switch (c) {
    case 0x05F0:
      return put({0x05D5, 0x05D5});
    case 0x05F1:
      return put({0x05D5, 0x05D9});
    case 0x05F2:
      return put({0x05D9, 0x05D9});
    case 0xFB1D:
      return put({0x05D9, 0x05B4});
    case 0xFB1F:
      return put({0x05D9, 0x05D9, 0x05B7});
    case 0xFB20:
      return put({0x05E2});
    case 0xFB29:
      return put({'+'});
    case 0xFB2A:
      return put({kShin, kShinDot});
    case 0xFB2B:
      return put({kShin, kSinDot});
    case 0xFB2C:
      return put({kShin, kDagesh, kShinDot});
    case 0xFB2D:
      return put({kShin, kDagesh, kSinDot});
    case 0xFB2E:
      return put({kAleph, 0x05B7});
    case 0xFB2F:
      return put({kAleph, kQamats});
    case 0xFB37:
    case 0xFB3D:
    case 0xFB3F:
    case 0xFB42:
    case 0xFB45:
      return false;  // unassigned
    case 0xFB4B:
      return put({0x05D5, kHolam});
    case 0xFB4C:
      return put({0x05D1, 0x05BF});
    case 0xFB4D:
      return put({0x05DB, 0x05BF});
    case 0xFB4E:
      return put({0x05E4, 0x05BF});
    case 0xFB4F:
      return put({kAleph, kLamed});
    default:
      break;
  }
  if (c >= 0xFB21 && c <= 0xFB28) return put({kWideLetters[c - 0xFB21]});
  if (c >= 0xFB30 && c <= 0xFB4A) return put({kAleph + (c - 0xFB30), kDagesh});
  return false;
}

}  // namespace

int combining_class(char32_t c) {
  if (c >= 0x0591 && c <= 0x05AF) return kAccentClasses[c - 0x0591];
  if (c >= 0x05B0 && c <= 0x05BB) return kPoints[c - 0x05B0].combining_class;
  switch (c) {
    case kDagesh:
      return 21;
    case 0x05BD:
      return 22;  // meteg
    case 0x05BF:
      return 23;  // rafe
    case kShinDot:
      return 24;
    case kSinDot:
      return 25;
    case 0x05C4:
      return 230;
    case 0x05C5:
      return 220;
    case 0x05C7:
      return 18;  // qamats qatan
    case 0xFB1E:
      return 26;  // varika
    default:
      return is_other_mark(c) ? 230 : 0;
  }
}

bool is_combining_mark(char32_t c) {
  return combining_class(c) != 0;
}

void fold_character(char32_t c, std::u32string& out) {
  if (is_invisible(c)) return;
  if (c == 0x2026) {
    out.append(U"...");
    return;
  }
  if (const char32_t ascii = look_alike(c)) {
    out.push_back(ascii);
    return;
  }
  if (!take_apart(c, out)) out.push_back(c);
}

uint8_t vowel_code_of(char32_t point) {
  if (point >= 0x05B0 && point <= 0x05BB) return kPoints[point - 0x05B0].code;
  return point == 0x05C7 ? 156 : 0;
}

char32_t point_of_vowel_code(uint8_t code) {
  for (char32_t p = 0x05B0; p <= 0x05BB; ++p) {
    if (p != 0x05BA && kPoints[p - 0x05B0].code == code) return p;
  }
  return 0;
}

}  // namespace doc::unicode

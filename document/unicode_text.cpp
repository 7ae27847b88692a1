// SPDX-License-Identifier: GPL-2.0-or-later
#include "document/unicode_text.h"

#include <algorithm>
#include <cstdint>

#include "display/display_codes.h"
#include "display/screen_font.h"
#include "document/hebrew_unicode.h"
#include "document/reading_order.h"
#include "document/utf8_codec.h"

namespace doc {
namespace {

using namespace unicode;

constexpr uint8_t kFirstLetterCode = 128, kLastLetterCode = 154;
using display_code::kDageshAlone;
using display_code::kKaphSofitQamats;
using display_code::kKaphSofitSheva;
using display_code::kLamedHolam;
using display_code::kNoMark;
using display_code::kShinLeftDot;
using display_code::kShinRightDot;
constexpr uint8_t kShevaMark = display_code::kSheva, kQamatsMark = display_code::kQamats;
constexpr uint8_t kHolamMark = display_code::kHolam;

// The precomposed letters: a letter with the mark that its glyph carries.
struct Precomposed {
  uint8_t code;
  char32_t letter, mark;
};
constexpr Precomposed kPrecomposed[] = {{kLamedHolam, kLamed, kHolam},
                                        {kShinRightDot, kShin, kShinDot},
                                        {kShinLeftDot, kShin, kSinDot},
                                        {kKaphSofitSheva, kKaphSofit, kSheva},
                                        {kKaphSofitQamats, kKaphSofit, kQamats}};

bool is_letter_code(uint8_t code) {
  return (code >= kFirstLetterCode && code <= kLastLetterCode) ||
         (code >= kLamedHolam && code <= kKaphSofitQamats);
}

// The Latin characters the screen fonts draw (both fonts share them).
bool has_latin_glyph(char32_t c) {
  return c >= 32 && c < 127 && hebrew::block_font.glyphs[c] != nullptr;
}

void append(DocumentLine& line, uint8_t code, uint8_t vowel) {
  line.text.push_back(static_cast<char>(code));
  line.vowels.push_back(static_cast<char>(vowel));
}

// A letter and its points, in canonical order, as one display code and one
// vowel-row byte; returns the points that had no place.
int hold_letter(char32_t letter, const std::u32string& points, DocumentLine& line) {
  uint8_t code = static_cast<uint8_t>(kFirstLetterCode + (letter - kAleph));
  uint8_t vowel = 0;
  bool dagesh = false, dotted = false, composed = false;
  int unheld = 0;
  for (const char32_t p : points) {
    const uint8_t v = vowel_code_of(p);
    if (p == kDagesh && !dagesh) {
      dagesh = true;
    } else if ((p == kShinDot || p == kSinDot) && letter == kShin && !dotted) {
      code = p == kShinDot ? kShinRightDot : kShinLeftDot;
      dotted = true;
    } else if (v == kHolamMark && letter == kLamed && !composed) {
      code = kLamedHolam;
      composed = true;
    } else if ((v == kShevaMark || v == kQamatsMark) && letter == kKaphSofit && !composed) {
      code = v == kShevaMark ? kKaphSofitSheva : kKaphSofitQamats;
      composed = true;
    } else if (v != 0 && vowel == 0) {
      vowel = v;
    } else {
      ++unheld;
    }
  }
  const uint8_t byte = vowel != 0 ? (vowel | (dagesh ? 1 : 0)) : (dagesh ? kDageshAlone : kNoMark);
  append(line, code, byte);
  return unheld;
}

// One character with the marks after it; returns what had no place.
int hold_cluster(char32_t base, std::u32string& marks, DocumentLine& line) {
  std::stable_sort(marks.begin(), marks.end(),
                   [](char32_t a, char32_t b) { return combining_class(a) < combining_class(b); });
  if (base >= kAleph && base <= kTav) return hold_letter(base, marks, line);
  const int marks_lost = static_cast<int>(marks.size());
  if (has_latin_glyph(base)) {
    append(line, static_cast<uint8_t>(base), kNoMark);
    return marks_lost;
  }
  append(line, kPlaceholder, kNoMark);
  return 1 + marks_lost;
}

// The letter and points of a display code and its vowel-row byte, in
// canonical order; returns 1 if the byte held no mark that could be written.
int write_letter(uint8_t code, uint8_t byte, std::string& out) {
  char32_t letter = kAleph + (code - kFirstLetterCode);
  std::u32string marks;
  for (const Precomposed& p : kPrecomposed) {
    if (p.code != code) continue;
    letter = p.letter;
    marks.push_back(p.mark);
  }
  int unknown = 0;
  if (byte == kDageshAlone) {
    marks.push_back(kDagesh);
  } else if (byte != kNoMark) {
    const char32_t point = point_of_vowel_code(byte & 0xFE);
    if (point != 0) {
      marks.push_back(point);
      if (byte & 1) marks.push_back(kDagesh);
    } else {
      unknown = 1;
    }
  }
  std::stable_sort(marks.begin(), marks.end(),
                   [](char32_t a, char32_t b) { return combining_class(a) < combining_class(b); });
  append_utf8(out, letter);
  for (const char32_t m : marks) append_utf8(out, m);
  return unknown;
}

}  // namespace

int utf8_to_document_line(std::string_view utf8, DocumentLine& line) {
  line = DocumentLine{};
  std::u32string chars;
  for (const char32_t c : decode_utf8(utf8)) fold_character(c, chars);
  int unheld = 0;
  size_t i = 0;
  while (i < chars.size()) {
    size_t end = i + 1;
    while (end < chars.size() && is_combining_mark(chars[end])) ++end;
    if (is_combining_mark(chars[i])) {
      unheld += static_cast<int>(end - i);  // marks with no character to sit on
    } else {
      std::u32string marks(chars.begin() + i + 1, chars.begin() + end);
      unheld += hold_cluster(chars[i], marks, line);
    }
    i = end;
  }
  swap_reading_order(line);
  return unheld;
}

int document_line_to_utf8(const DocumentLine& line, std::string& utf8) {
  utf8.clear();
  DocumentLine logical{line.text, line.vowels};
  logical.vowels.resize(logical.text.size(), static_cast<char>(kNoMark));
  swap_reading_order(logical);
  int unknown = 0;
  for (size_t i = 0; i < logical.text.size(); ++i) {
    const uint8_t code = static_cast<uint8_t>(logical.text[i]);
    const uint8_t byte = static_cast<uint8_t>(logical.vowels[i]);
    if (is_letter_code(code)) {
      unknown += write_letter(code, byte, utf8);
      continue;
    }
    if (code >= 32 && code < 127) {
      utf8.push_back(static_cast<char>(code));
    } else {
      append_utf8(utf8, kReplacementCharacter);
      ++unknown;
    }
    if (byte != kNoMark) ++unknown;  // only letters carry marks
  }
  return unknown;
}

std::vector<std::string_view> split_text_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::string_view line; take_text_line(text, line);) lines.push_back(line);
  return lines;
}

bool take_text_line(std::string_view& text, std::string_view& line) {
  if (text.empty()) return false;
  size_t end = 0;
  while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
  line = text.substr(0, end);
  if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
    ++end;
  text.remove_prefix(std::min(end + 1, text.size()));
  return true;
}

}  // namespace doc

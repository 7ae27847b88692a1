// SPDX-License-Identifier: GPL-2.0-or-later
// One line of a document: its display codes, its line-end byte and its
// vowel row, in a fixed record.
#pragma once

#include <cstdint>

#include "display/display_codes.h"

namespace doc {

// The most lines a document holds.
constexpr int kMaxLines = 1000;

constexpr int kLineBytes = 90;
// The characters of a line: with the line-end byte and the zero byte they
// fill the 90 bytes.
constexpr int kMaxLineLength = 88;
// The widest a line may grow, in pixels, before it wraps: it then fits the
// text area of the editor and of passage practice.
constexpr int kMaxLineWidth = 626;
// A document file holds one character less on a line that ends a paragraph
// (its line end takes two bytes there).
constexpr int kMaxHardLineLength = 87;

// Wrapping makes a soft line end (the paragraph goes on in the next line);
// Enter makes a hard one (the line ends a paragraph).
constexpr uint8_t kSoftLineEnd = 10;
constexpr uint8_t kHardLineEnd = 13;

constexpr uint8_t kSpace = 0x20;
constexpr uint8_t kNoMark = display_code::kNoMark;

struct TextLine {
  int16_t width;         // pixels, as display_text_width measures the text
  int16_t length;        // characters, the line-end byte not counted
  int16_t vowel_length;  // bytes in the vowel row
  // The display codes, then the line-end byte (none in a piece of a line
  // cut out without it), then a zero byte.
  uint8_t text[kLineBytes];
  // One byte per character (0x20 no mark), then a zero byte.
  uint8_t vowels[kLineBytes];
};

// The byte after the last character: 10 or 13, or 0 in a piece without one.
inline uint8_t line_end_of(const TextLine& line) {
  return line.text[line.length];
}
inline bool is_hard_ended(const TextLine& line) {
  return line_end_of(line) == kHardLineEnd;
}
inline bool carries_line_end(const TextLine& line) {
  const uint8_t end = line_end_of(line);
  return end == kSoftLineEnd || end == kHardLineEnd;
}
// The most characters a line with this line-end byte may hold.
inline int length_limit_for(uint8_t line_end) {
  return line_end == kHardLineEnd ? kMaxHardLineLength : kMaxLineLength;
}
inline const char* vowel_row_of(const TextLine& line) {
  return reinterpret_cast<const char*>(line.vowels);
}

// Measures the line's width again with the current screen font.
void measure_line(TextLine& line);

}  // namespace doc

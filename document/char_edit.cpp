// SPDX-License-Identifier: GPL-2.0-or-later
// Typing and deleting one character.
#include <cstring>

#include "display/text_draw.h"
#include "document/line_edit.h"

namespace doc {
namespace {

bool is_digit(uint8_t code) {
  return code >= '0' && code <= '9';
}

}  // namespace

void LineEdit::insert_char(uint8_t code, uint8_t vowel) {
  settle();
  const int w = hebrew::glyph_width(code);
  if (here().width + w > kMaxLineWidth) {
    if (rules_.practice) {
      refuse(Refusal::kNoRoom);
      return;
    }
    if (!wrap_line(code)) return;
    settle();
  }
  TextLine& line = here();
  // The record holds 88 characters, and a file 87 on a line that ends a
  // paragraph; narrow glyphs can reach that before the width does.
  if (line.length + 1 > length_limit_for(line_end_of(line))) {
    refuse(Refusal::kNoRoom);
    return;
  }
  const int col = cur_.col;
  line.width = static_cast<int16_t>(line.width + w);
  std::memmove(line.text + col + 1, line.text + col, static_cast<size_t>(line.length - col + 2));
  line.text[col] = code;
  ++line.length;
  if (line.vowel_length >= col) {
    std::memmove(line.vowels + col + 1, line.vowels + col,
                 static_cast<size_t>(line.vowel_length - col + 1));
    line.vowels[col] = vowel;
    ++line.vowel_length;
  }
  changed(cur_.line);
  go(cur_.line, is_digit(code) ? col : col + 1);
}

void LineEdit::delete_char(TextLine& cut) {
  settle();
  TextLine& line = here();
  const int col = cur_.col;
  if (col >= line.length) {
    join_next_line(cut);
    return;
  }
  const int d = hebrew::glyph_width(line.text[col]);
  line.width = static_cast<int16_t>(line.width - d);
  std::memmove(line.text + col, line.text + col + 1, static_cast<size_t>(line.length - col + 1));
  --line.length;
  if (line.vowel_length > col) {
    std::memmove(line.vowels + col, line.vowels + col + 1,
                 static_cast<size_t>(line.vowel_length - col));
    --line.vowel_length;
  }
  changed(cur_.line);
}

}  // namespace doc

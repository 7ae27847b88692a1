// SPDX-License-Identifier: GPL-2.0-or-later
// Typing and deleting one character. The text before the cursor is drawn
// right of it and stays where it is; the pixels of the row left of the
// cursor move sideways and only the new glyph is drawn.
#include <algorithm>
#include <cstring>

#include "display/kit.h"
#include "display/text_draw.h"
#include "editor/buffer_screen.h"
#include "editor/line_edit.h"
#include "toolkit/key_input.h"

namespace editor {
namespace {

bool is_digit(uint8_t code) {
  return code >= '0' && code <= '9';
}

}  // namespace

void insert_char(uint8_t code, uint8_t vowel) {
  CaretHidden caret;
  settle_cursor();
  const int w = hebrew::glyph_width(code);
  if (current_text_line().width + w > max_line_width) {
    if (practice_mode || !wrap_line(code)) return;
    settle_cursor();
  }
  doc::TextLine& line = current_text_line();
  // The record holds 88 characters, and a file 87 on a line that ends a
  // paragraph; narrow glyphs can reach that before the width does.
  if (line.length + 1 > doc::length_limit_for(doc::line_end_of(line))) {
    if (!practice_mode) toolkit::error_flash();
    return;
  }
  const int col = cursor_col;
  if (line.length > 0) shift_row_part(cursor_y, text_right - line.width, cursor_x - 1, -w);
  kit::moveto(cursor_x, cursor_y);
  hebrew::draw_glyph(code);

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
  place_cursor(cursor_row, is_digit(code) ? col : col + 1);
}

void delete_char() {
  CaretHidden caret;
  settle_cursor();
  doc::TextLine& line = current_text_line();
  const int col = cursor_col;
  if (col >= line.length) {
    join_next_line();
    return;
  }
  const int d = hebrew::glyph_width(line.text[col]);
  const int xl = text_right - line.width;
  const int xa = text_right - hebrew::display_text_width_n(line.text, col + 1) - 1;
  shift_row_part(cursor_y, xl, xa, d);

  line.width = static_cast<int16_t>(line.width - d);
  std::memmove(line.text + col, line.text + col + 1, static_cast<size_t>(line.length - col + 1));
  --line.length;
  if (line.vowel_length > col) {
    std::memmove(line.vowels + col, line.vowels + col + 1,
                 static_cast<size_t>(line.vowel_length - col));
    --line.vowel_length;
  }
}

}  // namespace editor

// SPDX-License-Identifier: GPL-2.0-or-later
// Pieces of lines: cutting the text after or before the cursor into a
// doc::TextLine, pasting one in at the cursor, and the trailing spaces that
// wrapping and joining add and take away.
#include <algorithm>
#include <cstring>

#include "display/kit.h"
#include "display/text_draw.h"
#include "editor/buffer_screen.h"
#include "editor/line_edit.h"
#include "toolkit/key_input.h"

namespace editor {
namespace {

// Pads the vowel row with "no mark" up to the line's length, so that every
// character has its byte before the row is cut or joined.
void fill_vowel_row(doc::TextLine& line) {
  while (line.vowel_length < line.length) line.vowels[line.vowel_length++] = doc::kNoMark;
  line.vowel_length = std::min(line.vowel_length, line.length);
  line.vowels[line.vowel_length] = 0;
}

}  // namespace

void mark_hard_end(int index) {
  doc::TextLine& line = line_at(index);
  line.text[line.length] = doc::kHardLineEnd;
}

void drop_trailing_space(doc::TextLine& line) {
  if (line.length == 0 || line.text[line.length - 1] != doc::kSpace) return;
  line.text[line.length - 1] = line.text[line.length];
  line.text[line.length] = 0;
  --line.length;
  if (line.vowel_length > line.length) {
    --line.vowel_length;
    line.vowels[line.vowel_length] = 0;
  }
  line.width = static_cast<int16_t>(line.width - hebrew::glyph_width(doc::kSpace));
}

void add_trailing_space(doc::TextLine& line) {
  if (line.length > 0 && line.text[line.length - 1] == doc::kSpace) return;
  if (line.length >= doc::kMaxLineLength) return;
  line.text[line.length] = doc::kSpace;
  line.text[line.length + 1] = 0;
  if (line.vowel_length == line.length) {
    line.vowels[line.vowel_length++] = doc::kNoMark;
    line.vowels[line.vowel_length] = 0;
  }
  ++line.length;
  line.width = static_cast<int16_t>(line.width + hebrew::glyph_width(doc::kSpace));
}

int fitting_prefix(const doc::TextLine& line, int room, int max_chars) {
  int best = 0;
  for (int p = 0; p < line.length && p <= max_chars; ++p) {
    if (line.text[p] != doc::kSpace) continue;
    if (hebrew::display_text_width_n(line.text, p) >= room) break;
    best = p;
  }
  return best;
}

void cut_tail(doc::TextLine& dest, CutMode mode) {
  CaretHidden caret;
  settle_cursor();
  doc::TextLine& line = current_text_line();
  fill_vowel_row(line);
  const int col = cursor_col;
  const int old_width = line.width;
  const uint8_t end = doc::line_end_of(line);

  dest.length = static_cast<int16_t>(line.length - col);
  std::memcpy(dest.text, line.text + col, static_cast<size_t>(dest.length));
  dest.text[dest.length] = mode == CutMode::kKeep ? 0 : end;
  dest.text[dest.length + 1] = 0;
  doc::measure_line(dest);
  dest.vowel_length = static_cast<int16_t>(line.vowel_length - col);
  std::memcpy(dest.vowels, line.vowels + col, static_cast<size_t>(dest.vowel_length));
  dest.vowels[dest.vowel_length] = 0;

  if (dest.width > 0) {
    clear_rect(text_right - old_width, cursor_y,
               text_right - hebrew::display_text_width_n(line.text, col) - 1,
               cursor_y + line_height - 1);
  }
  line.text[col] = mode == CutMode::kSoft ? doc::kSoftLineEnd : end;
  line.text[col + 1] = 0;
  line.length = static_cast<int16_t>(col);
  line.vowel_length = static_cast<int16_t>(col);
  line.vowels[col] = 0;
  doc::measure_line(line);
}

void cut_head(doc::TextLine& dest) {
  CaretHidden caret;
  settle_cursor();
  const int col = cursor_col;
  if (col == 0) return;
  doc::TextLine& line = current_text_line();
  fill_vowel_row(line);
  const int old_width = line.width;

  std::memcpy(dest.text, line.text, static_cast<size_t>(col));
  dest.text[col] = 0;
  dest.length = static_cast<int16_t>(col);
  doc::measure_line(dest);
  std::memcpy(dest.vowels, line.vowels, static_cast<size_t>(col));
  dest.vowels[col] = 0;
  dest.vowel_length = static_cast<int16_t>(col);

  if (dest.width > 0) {
    // The text after the cut moves right to the line's right end.
    const int xa = text_right - dest.width;
    const int xl = std::max(0, text_right - old_width);
    const int y = cursor_y;
    if (xl < xa) copy_row_part(y, xl, xa - 1);
    clear_rect(0, y, text_right, y + line_height - 1);
    if (xl < xa) put_row_part(xl + dest.width, y);
  }
  std::memmove(line.text, line.text + col, static_cast<size_t>(line.length - col + 2));
  line.length = static_cast<int16_t>(line.length - col);
  std::memmove(line.vowels, line.vowels + col, static_cast<size_t>(line.vowel_length - col + 1));
  line.vowel_length = static_cast<int16_t>(line.vowel_length - col);
  doc::measure_line(line);
  place_cursor(cursor_row, 0);
}

bool paste_line(const doc::TextLine& src) {
  CaretHidden caret;
  settle_cursor();
  if (doc::carries_line_end(src) && current_text_line().length > 0) {
    const int below = current_line;
    const int col = cursor_col;
    cursor_up();
    if (!insert_line_after()) {
      put_cursor_on(below, col);
      return false;
    }
    // The whole line keeps its line end: a paragraph's last line stays one.
    doc::TextLine& made = current_text_line();
    made.text[made.length] = doc::line_end_of(src);
  }
  doc::TextLine& line = current_text_line();
  if (src.width + line.width > max_line_width ||
      src.length + line.length > doc::length_limit_for(doc::line_end_of(line))) {
    toolkit::error_flash();
    return false;
  }
  if (src.length == 0) return true;
  fill_vowel_row(line);
  const int col = cursor_col;
  if (line.length > 0) shift_row_part(cursor_y, text_right - line.width, cursor_x - 1, -src.width);

  line.width = static_cast<int16_t>(line.width + src.width);
  std::memmove(line.text + col + src.length, line.text + col,
               static_cast<size_t>(line.length - col + 2));
  std::memcpy(line.text + col, src.text, static_cast<size_t>(src.length));
  line.length = static_cast<int16_t>(line.length + src.length);
  std::memmove(line.vowels + col + src.length, line.vowels + col,
               static_cast<size_t>(line.vowel_length - col + 1));
  for (int i = 0; i < src.length; ++i) {
    line.vowels[col + i] = i < src.vowel_length ? src.vowels[i] : doc::kNoMark;
  }
  line.vowel_length = static_cast<int16_t>(line.vowel_length + src.length);

  // Drawn from the line's record, where the piece now stands without its
  // line-end byte, so that exactly its characters and marks are drawn.
  uint8_t piece[doc::kLineBytes];
  std::memcpy(piece, src.text, static_cast<size_t>(src.length));
  piece[src.length] = 0;
  char marks[doc::kLineBytes];
  std::memcpy(marks, line.vowels + col, static_cast<size_t>(src.length));
  marks[src.length] = 0;
  kit::moveto(cursor_x, cursor_y);
  hebrew::draw_display_text(piece);
  kit::moveto(cursor_x, cursor_y);
  hebrew::draw_display_vowel_row(piece, marks);
  return true;
}

}  // namespace editor

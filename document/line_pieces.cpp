// SPDX-License-Identifier: GPL-2.0-or-later
// Pieces of lines: cutting the text after or before the cursor into a
// TextLine, pasting one in at the cursor, and the trailing spaces that
// wrapping and joining add and take away.
#include <algorithm>
#include <cstring>

#include "display/text_draw.h"
#include "document/line_edit.h"

namespace doc {
namespace {

// Pads the vowel row with "no mark" up to the line's length, so that every
// character has its byte before the row is cut or joined.
void fill_vowel_row(TextLine& line) {
  while (line.vowel_length < line.length) line.vowels[line.vowel_length++] = kNoMark;
  line.vowel_length = std::min(line.vowel_length, line.length);
  line.vowels[line.vowel_length] = 0;
}

}  // namespace

void LineEdit::mark_hard_end(int line) {
  TextLine& record = at(line);
  record.text[record.length] = kHardLineEnd;
  changed(line);
}

void drop_trailing_space(TextLine& line) {
  if (line.length == 0 || line.text[line.length - 1] != kSpace) return;
  line.text[line.length - 1] = line.text[line.length];
  line.text[line.length] = 0;
  --line.length;
  if (line.vowel_length > line.length) {
    --line.vowel_length;
    line.vowels[line.vowel_length] = 0;
  }
  line.width = static_cast<int16_t>(line.width - hebrew::glyph_width(kSpace));
}

void add_trailing_space(TextLine& line) {
  if (line.length > 0 && line.text[line.length - 1] == kSpace) return;
  if (line.length >= kMaxLineLength) return;
  line.text[line.length] = kSpace;
  line.text[line.length + 1] = 0;
  if (line.vowel_length == line.length) {
    line.vowels[line.vowel_length++] = kNoMark;
    line.vowels[line.vowel_length] = 0;
  }
  ++line.length;
  line.width = static_cast<int16_t>(line.width + hebrew::glyph_width(kSpace));
}

int fitting_prefix(const TextLine& line, int room, int max_chars) {
  int best = 0;
  for (int p = 0; p < line.length && p <= max_chars; ++p) {
    if (line.text[p] != kSpace) continue;
    if (hebrew::display_text_width_n(line.text, p) >= room) break;
    best = p;
  }
  return best;
}

void LineEdit::cut_tail(TextLine& dest, CutMode mode) {
  settle();
  TextLine& line = here();
  fill_vowel_row(line);
  const int col = cur_.col;
  const uint8_t end = line_end_of(line);

  dest.length = static_cast<int16_t>(line.length - col);
  std::memcpy(dest.text, line.text + col, static_cast<size_t>(dest.length));
  dest.text[dest.length] = mode == CutMode::kKeep ? 0 : end;
  dest.text[dest.length + 1] = 0;
  measure_line(dest);
  dest.vowel_length = static_cast<int16_t>(line.vowel_length - col);
  std::memcpy(dest.vowels, line.vowels + col, static_cast<size_t>(dest.vowel_length));
  dest.vowels[dest.vowel_length] = 0;

  line.text[col] = mode == CutMode::kSoft ? kSoftLineEnd : end;
  line.text[col + 1] = 0;
  line.length = static_cast<int16_t>(col);
  line.vowel_length = static_cast<int16_t>(col);
  line.vowels[col] = 0;
  measure_line(line);
  changed(cur_.line);
}

void LineEdit::cut_head(TextLine& dest) {
  settle();
  const int col = cur_.col;
  if (col == 0) return;
  TextLine& line = here();
  fill_vowel_row(line);

  std::memcpy(dest.text, line.text, static_cast<size_t>(col));
  dest.text[col] = 0;
  dest.length = static_cast<int16_t>(col);
  measure_line(dest);
  std::memcpy(dest.vowels, line.vowels, static_cast<size_t>(col));
  dest.vowels[col] = 0;
  dest.vowel_length = static_cast<int16_t>(col);

  std::memmove(line.text, line.text + col, static_cast<size_t>(line.length - col + 2));
  line.length = static_cast<int16_t>(line.length - col);
  std::memmove(line.vowels, line.vowels + col, static_cast<size_t>(line.vowel_length - col + 1));
  line.vowel_length = static_cast<int16_t>(line.vowel_length - col);
  measure_line(line);
  changed(cur_.line);
  go(cur_.line, 0);
}

bool LineEdit::paste_line(const TextLine& src) {
  settle();
  if (carries_line_end(src) && here().length > 0) {
    const int below = cur_.line;
    const int col = cur_.col;
    up();
    if (!insert_line_after()) {
      go(below, col);
      return false;
    }
    // The whole line keeps its line end: a paragraph's last line stays one.
    TextLine& made = here();
    made.text[made.length] = line_end_of(src);
  }
  TextLine& line = here();
  if (src.width + line.width > kMaxLineWidth ||
      src.length + line.length > length_limit_for(line_end_of(line))) {
    refuse(Refusal::kNoRoom);
    return false;
  }
  if (src.length == 0) return true;
  fill_vowel_row(line);
  const int col = cur_.col;
  line.width = static_cast<int16_t>(line.width + src.width);
  std::memmove(line.text + col + src.length, line.text + col,
               static_cast<size_t>(line.length - col + 2));
  std::memcpy(line.text + col, src.text, static_cast<size_t>(src.length));
  line.length = static_cast<int16_t>(line.length + src.length);
  std::memmove(line.vowels + col + src.length, line.vowels + col,
               static_cast<size_t>(line.vowel_length - col + 1));
  for (int i = 0; i < src.length; ++i) {
    line.vowels[col + i] = i < src.vowel_length ? src.vowels[i] : kNoMark;
  }
  line.vowel_length = static_cast<int16_t>(line.vowel_length + src.length);
  changed(cur_.line);
  return true;
}

}  // namespace doc

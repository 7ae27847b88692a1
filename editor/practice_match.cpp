// SPDX-License-Identifier: GPL-2.0-or-later
// Judging a typed character against the passage, and moving on after a
// right one.
#include <algorithm>

#include "display/display_codes.h"
#include "display/keyboard_map.h"
#include "editor/passage_practice.h"
#include "editor/text_buffer.h"
#include "lessons/speed_meter.h"
#include "toolkit/key_input.h"

namespace editor {

int16_t finished_words = 0;

namespace {

using display_code::kKaphSofitQamats;
using display_code::kKaphSofitSheva;
using display_code::kLamedHolam;
using display_code::kShinLeftDot;
using display_code::kShinRightDot;
using toolkit::kEnter;

bool is_line_end(uint8_t c) {
  return c == doc::kSoftLineEnd || c == doc::kHardLineEnd;
}

// The cursor's column, never past the line's end.
int column() {
  return std::min(cursor_col, int{current_text_line().length});
}

// The character at the cursor; at a line's end its line-end byte.
uint8_t char_at_cursor() {
  return current_text_line().text[column()];
}

uint8_t vowel_at_cursor() {
  const doc::TextLine& line = current_text_line();
  const int col = column();
  return col < line.vowel_length ? line.vowels[col] : 0;
}

void count_word() {
  ++finished_words;
  lessons::show_speed(finished_words);
}

}  // namespace

bool practice_match(uint8_t d) {
  if (vowel_at_cursor() == kWrongCharacter) return false;
  const uint8_t c = char_at_cursor();
  if (d == c) {
    if (d == doc::kSpace) count_word();
    return true;
  }
  if ((d == doc::kSpace || d == kEnter) && is_line_end(c)) {
    count_word();
    return true;
  }
  // Precomposed letters are typed with their base letter's key.
  switch (d) {
    case keymap::kShin:
      return c == kShinRightDot || c == kShinLeftDot;
    case keymap::kKaphSofit:
      return c == kKaphSofitSheva || c == kKaphSofitQamats;
    case keymap::kLamed:
      return c == kLamedHolam;
    default:
      return false;
  }
}

bool practice_advance() {
  const doc::TextLine& line = current_text_line();
  const uint8_t c = char_at_cursor();
  const bool last_character = column() == line.length - 1;
  if (current_line == line_count) {
    const bool finished = is_line_end(c) || (c == doc::kSpace && last_character);
    cursor_forward();
    return finished;
  }
  if (cursor_row == visible_rows && last_character) {
    // The next page starts at the next line; this line's end is not typed.
    const int next = current_line + 1;
    page_down();
    place_cursor(next - top_line + 1, 0);
    return false;
  }
  cursor_forward();
  return false;
}

uint8_t key_for_code(uint8_t c) {
  switch (c) {
    case doc::kSoftLineEnd:
    case doc::kHardLineEnd:
      return ' ';
    case kLamedHolam:
      return 'k';
    case kShinRightDot:
    case kShinLeftDot:
      return 'a';
    case kKaphSofitSheva:
    case kKaphSofitQamats:
      return 'l';
    default:
      return keymap::key_for_display_code(c);
  }
}

}  // namespace editor

// SPDX-License-Identifier: GPL-2.0-or-later
// Judging a typed character against the passage, and moving on after a
// right one.
#include <algorithm>

#include "display/display_codes.h"
#include "display/keyboard_map.h"
#include "lessons/passages/passage_practice.h"
#include "lessons/passages/speed_meter.h"
#include "toolkit/key_input.h"

namespace lessons {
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

void count_word(PracticeTally& tally, const ElapsedTime& time) {
  ++tally.words;
  show_speed(tally.words, time);
}

}  // namespace

uint8_t PracticeRun::expected() const {
  const doc::Cursor& cursor = view_.cursor();
  const doc::TextLine& line = passage_.line(cursor.line);
  return line.text[std::min(cursor.col, int{line.length})];
}

uint8_t PracticeRun::vowel_at_cursor() const {
  const doc::Cursor& cursor = view_.cursor();
  const doc::TextLine& line = passage_.line(cursor.line);
  const int col = std::min(cursor.col, int{line.length});
  return col < line.vowel_length ? line.vowels[col] : 0;
}

bool PracticeRun::match(uint8_t d, PracticeTally& tally) {
  if (vowel_at_cursor() == kWrongCharacter) return false;
  const uint8_t c = expected();
  if (d == c) {
    if (d == doc::kSpace) count_word(tally, clock_.elapsed());
    return true;
  }
  if ((d == doc::kSpace || d == kEnter) && is_line_end(c)) {
    count_word(tally, clock_.elapsed());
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

bool PracticeRun::advance() {
  const doc::Cursor& cursor = view_.cursor();
  const doc::TextLine& line = passage_.line(cursor.line);
  const uint8_t c = expected();
  const bool last_character = std::min(cursor.col, int{line.length}) == line.length - 1;
  if (cursor.line == passage_.line_count()) {
    const bool finished = is_line_end(c) || (c == doc::kSpace && last_character);
    view_.forward();
    return finished;
  }
  if (view_.cursor_row() == view_.visible_rows() && last_character) {
    // The next page starts at the next line; this line's end is not typed.
    const int next = cursor.line + 1;
    view_.page_down();
    view_.place(next - view_.top_line() + 1, 0);
    return false;
  }
  view_.forward();
  return false;
}

bool is_pointed(const doc::Document& passage) {
  for (const doc::TextLine* line : passage.lines()) {
    for (int i = 0; i < line->length; ++i) {
      const uint8_t vowel = i < line->vowel_length ? line->vowels[i] : doc::kNoMark;
      if (!marks_of(line->text[i], vowel).empty()) return true;
    }
  }
  return false;
}

}  // namespace lessons

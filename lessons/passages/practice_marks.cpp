// SPDX-License-Identifier: GPL-2.0-or-later
// The marks of a letter, when practice asks them too: once the letter is
// typed right the cursor stays on it, and each mark typed right turns
// yellow on the letter; a wrong mark sounds and is asked again. A key that
// types a character goes on to the next one, and the marks not typed are
// missed: they turn red. A precomposed letter's mark is part of its glyph,
// which is drawn whole for it.
#include <algorithm>

#include "display/display_codes.h"
#include "display/kit.h"
#include "display/mark_keys.h"
#include "display/text_draw.h"
#include "lessons/passages/passage_keys.h"
#include "lessons/passages/passage_practice.h"

namespace lessons {
namespace {

using namespace display_code;

// Whether the mark is drawn in the glyph of the precomposed letter.
bool in_glyph(uint8_t letter, uint8_t mark) {
  switch (letter) {
    case kShinRightDot:
      return mark == keymap::kShinDotMark;
    case kShinLeftDot:
      return mark == keymap::kSinDotMark;
    case kLamedHolam:
      return mark == kHolam;
    case kKaphSofitSheva:
      return mark == kSheva;
    case kKaphSofitQamats:
      return mark == kQamats;
    default:
      return false;
  }
}

}  // namespace

void PracticeRun::draw_letter_part(uint8_t mark, int color) {
  const CaretHidden caret(view_);
  const uint8_t letter = expected();
  const int x = view_.cursor_x(), y = view_.cursor_y();
  hebrew::set_text_colors(color, 0);
  kit::moveto(x, y);
  if (mark == 0) {
    hebrew::draw_glyph(base_letter_of(letter));
  } else if (in_glyph(letter, mark)) {
    hebrew::draw_glyph(letter);
    // The letter itself was typed right.
    hebrew::set_text_colors(kRightColor, 0);
    kit::moveto(x, y);
    hebrew::draw_glyph(base_letter_of(letter));
  } else {
    hebrew::draw_vowel_marks(x, y, letter, mark == keymap::kDageshMark ? kDageshAlone : mark);
  }
  hebrew::set_text_colors(kPassageColor, 0);
}

void PracticeRun::finish_marks(PracticeTally& tally) {
  marks_left_.clear();
  const CaretHidden caret(view_);
  tally.finished = advance();
}

void PracticeRun::judge_mark(uint8_t mark, PracticeTally& tally, std::vector<JudgedKey>& judged) {
  ++tally.keystrokes;
  if (marks_left_.empty()) {
    // A mark before its letter, or where no mark is asked: wrong against
    // what is asked, which is still asked.
    ++tally.errors;
    judged.push_back({asked_code(expected()), mark, false, 0, false});
    sound_wrong_key();
    return;
  }
  const auto asked = mark_judged_against(marks_left_, mark);
  if (*asked != mark) {
    ++tally.errors;
    judged.push_back({*asked, mark, false, 0, false});
    sound_wrong_key();
    return;
  }
  judged.push_back({mark, mark, true});
  draw_letter_part(mark, kRightColor);
  marks_left_.erase(asked);
  if (marks_left_.empty()) finish_marks(tally);
}

void PracticeRun::miss_marks_left(uint8_t typed, PracticeTally& tally,
                                  std::vector<JudgedKey>& judged) {
  for (const uint8_t mark : marks_left_) {
    ++tally.keystrokes;
    ++tally.errors;
    judged.push_back({mark, typed, false});
    draw_letter_part(mark, kWrongColor);
  }
  finish_marks(tally);
}

}  // namespace lessons

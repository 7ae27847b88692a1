// SPDX-License-Identifier: GPL-2.0-or-later
// The keys of a practice run. What the learner typed right is told only by
// its colour on the screen, so a wrong character goes into its row by moving
// the row's pixels aside rather than by drawing the row again.
#include <algorithm>

#include "display/keyboard_map.h"
#include "display/kit.h"
#include "display/screen_font.h"
#include "display/text_draw.h"
#include "lessons/passages/passage_keys.h"
#include "lessons/passages/passage_practice.h"
#include "lessons/speaker_tone.h"
#include "toolkit/key_input.h"

namespace lessons {
namespace {

constexpr int kWrongToneHz = 150;
constexpr int kWrongToneMs = 150;
using toolkit::kEnter;

void passage_colors() {
  hebrew::set_text_colors(kPassageColor, 0);
}

}  // namespace

void sound_wrong_key() {
  SpeakerTone tone(kWrongToneHz);
  toolkit::pause_for_key(kWrongToneMs);
}

PracticeRun::PracticeRun(doc::Document& passage, int area_bottom)
    : passage_(passage), view_(passage), row_image_(kImageBufferBytes) {
  view_.set_area_bottom(area_bottom);
  view_.set_text_colors(kPassageColor, 0);
  view_.set_caret_centred(true);
  view_.set_practice(true);
  passage_.set_practised();
}

void PracticeRun::shift_row_part(int x0, int x1, int dx) {
  const int y = view_.cursor_y();
  x0 = std::max(x0, 0);
  const bool moves = x0 <= x1;
  if (moves) kit::getimage(x0, y, x1, y + view_.line_height() - 1, row_image_.data());
  const int bottom = y + view_.line_height() - 1;
  if (dx < 0) {
    view_.clear_rect({x1 + dx + 1, y, x1, bottom});
  } else {
    view_.clear_rect({x0, y, x0 + dx - 1, bottom});
  }
  if (moves) kit::putimage(x0 + dx, y, row_image_.data(), kit::kCopyPut);
}

// The right character drawn again in yellow; true when the passage is done.
bool PracticeRun::take_right_character() {
  view_.hide_caret();
  hebrew::set_text_colors(kRightColor, 0);
  kit::moveto(view_.cursor_x(), view_.cursor_y());
  hebrew::draw_glyph(expected());
  passage_colors();
  const bool finished = advance();
  view_.show_caret();
  return finished;
}

// A wrong character goes into the text in red (a wrong space as a red bar)
// and sounds a low tone.
void PracticeRun::take_wrong_character(uint8_t d) {
  view_.hide_caret();
  hebrew::set_text_colors(kWrongColor, d == doc::kSpace ? kWrongColor : 0);
  doc::Cursor& cursor = view_.cursor();
  cursor.col = std::min(cursor.col, int{passage_.line(cursor.line).length});
  const int width = passage_.line(cursor.line).width;
  const int length = passage_.line(cursor.line).length;
  const int x = view_.cursor_x();
  const doc::Change change = passage_.insert_char(cursor, d, kWrongCharacter, view_.rules());
  if (change.changed(cursor.line)) {
    if (length > 0) shift_row_part(view_.text_right() - width, x - 1, -hebrew::glyph_width(d));
    kit::moveto(x, view_.cursor_y());
    hebrew::draw_glyph(d);
  }
  passage_colors();
  view_.show_caret();
  sound_wrong_key();
}

void PracticeRun::delete_wrong_character() {
  doc::Cursor& cursor = view_.cursor();
  const doc::TextLine& line = passage_.line(cursor.line);
  cursor.col = std::min(cursor.col, int{line.length});
  const int col = cursor.col;
  const int d = hebrew::glyph_width(line.text[col]);
  const int xl = view_.text_right() - line.width;
  const int xa = view_.text_right() - hebrew::display_text_width_n(line.text, col + 1) - 1;
  CaretHidden caret(view_);
  shift_row_part(xl, xa, d);
  doc::TextLine unused;
  passage_.delete_char(cursor, unused);
}

void PracticeRun::take_backspace() {
  view_.hide_caret();
  if (view_.cursor().col > 0) {
    view_.back();
    if (vowel_at_cursor() == kWrongCharacter) delete_wrong_character();
  }
  view_.show_caret();
}

void PracticeRun::take_extended_key(uint16_t scan) {
  passage_colors();
  switch (scan) {
    case toolkit::kLeft:
      view_.forward();
      break;
    case toolkit::kRight:
      view_.back();
      break;
    case toolkit::kDown:
      view_.down();
      break;
    case toolkit::kPageDown:
      view_.page_down();
      break;
    case toolkit::kDel:
      if (vowel_at_cursor() == kWrongCharacter) delete_wrong_character();
      break;
    case toolkit::kCtrlLeft:
      view_.next_word();
      break;
    case toolkit::kCtrlRight:
      view_.previous_word();
      break;
    default:
      break;
  }
}

void PracticeRun::judge_character(uint8_t d, uint8_t typed, PracticeTally& tally,
                                  std::vector<JudgedKey>& judged) {
  const uint8_t c = expected();
  const uint8_t vowel = vowel_at_cursor();
  ++tally.keystrokes;
  if (match(d, tally)) {
    judged.push_back({asked_code(c), typed, true});
    if (marks_typed_) marks_left_ = marks_of(c, vowel);
    if (marks_left_.empty()) {
      tally.finished = take_right_character();
    } else {
      // The cursor stays on the letter while its marks are asked.
      draw_letter_part(0, kRightColor);
    }
  } else if (d != kEnter) {
    // An Enter that does not match only counts.
    ++tally.errors;
    judged.push_back({asked_code(c), typed, false, 0, false});
    take_wrong_character(d);
  }
}

void PracticeRun::judge_key(const toolkit::Key& typed_key, PracticeTally& tally,
                            std::vector<JudgedKey>& judged) {
  const toolkit::Key key = maqaf_as_hyphen(typed_key);
  if (marks_typed_ && is_altgr_key(key)) {
    judge_mark(typed_mark(key), tally, judged);
    return;
  }
  const uint8_t d = keymap::display_code_of(key.character);
  const bool character = key.character != 0 && (d == kEnter || hebrew::is_drawable(d));
  bool marks_missed = false;
  if (!marks_left_.empty()) {
    if (!character) {
      // Back Space asks the letter again; a move leaves it.
      marks_left_.clear();
      if (key.is(toolkit::kBackspace)) return;
    } else {
      // On to the next character: the marks left are missed.
      marks_missed = true;
      miss_marks_left(key.character, tally, judged);
      if (tally.finished) return;
    }
  }
  if (character) {
    const int errors = tally.errors;
    judge_character(d, key.character, tally, judged);
    // A wrong character has sounded already.
    if (marks_missed && tally.errors == errors) sound_wrong_key();
  } else if (key.is(toolkit::kBackspace)) {
    take_backspace();
  } else if (key.character == 0) {
    take_extended_key(key.scan);
  }
}

}  // namespace lessons

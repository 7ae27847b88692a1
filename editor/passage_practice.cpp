// SPDX-License-Identifier: GPL-2.0-or-later
// One run of passage practice over the document in the buffer.
#include "editor/passage_practice.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "display/keyboard_map.h"
#include "display/kit.h"
#include "display/screen_font.h"
#include "display/text_draw.h"
#include "editor/document_file.h"
#include "editor/line_edit.h"
#include "editor/passage_record.h"
#include "editor/text_area.h"
#include "editor/text_buffer.h"
#include "lessons/on_screen_keyboard.h"
#include "lessons/speaker_tone.h"
#include "lessons/speed_meter.h"
#include "lessons/typing_clock.h"
#include "toolkit/prompt.h"

namespace editor {
namespace {

constexpr int kPassageColor = 7;
constexpr int kRightColor = 14;
constexpr int kWrongColor = 12;
constexpr int kHintDelayMs = 5000;
constexpr int kWrongToneHz = 150;
constexpr int kWrongToneMs = 150;
using toolkit::kEnter;

void passage_colors() {
  hebrew::set_text_colors(kPassageColor, 0);
}

// The clock runs while this lives: it stops however the run ends.
class RunningClock {
 public:
  RunningClock() {
    lessons::start_typing_clock();
    toolkit::set_periodic_callback(lessons::typing_clock_tick, 1);
  }
  ~RunningClock() { toolkit::set_periodic_callback(nullptr, 0); }
  RunningClock(const RunningClock&) = delete;
  RunningClock& operator=(const RunningClock&) = delete;
};

// Gives 0 when the row has no byte for this column, as at the line end or where the row is shorter
// than the text.
uint8_t vowel_at_cursor() {
  const TextLine& line = current_text_line();
  const int col = std::min(cursor_col, int{line.length});
  return col < line.vowel_length ? line.vowels[col] : 0;
}

// The right character drawn again in yellow; true when the passage is done.
bool take_right_character() {
  hide_cursor();
  hebrew::set_text_colors(kRightColor, 0);
  const TextLine& line = current_text_line();
  kit::moveto(cursor_x, cursor_y);
  hebrew::draw_glyph(line.text[std::min(cursor_col, int{line.length})]);
  passage_colors();
  // Advancing moves the cursor, so the character has to be redrawn before this call.
  const bool finished = practice_advance();
  show_cursor();
  return finished;
}

// A wrong character goes into the text in red (a wrong space as a red bar)
// and sounds a low tone.
void take_wrong_character(uint8_t d) {
  hide_cursor();
  hebrew::set_text_colors(kWrongColor, d == kSpace ? kWrongColor : 0);
  // The flag goes into the vowel row beside the character. Backspace and Del look for it there to
  // tell a mistyped character from the passage's own text.
  insert_char(d, kWrongCharacter);
  passage_colors();
  show_cursor();
  lessons::SpeakerTone tone(kWrongToneHz);
  toolkit::pause_for_key(kWrongToneMs);
}

// Steps back over one character in any case, but deletes it only when it is flagged as wrong, so
// the passage itself stays whole. At column 0 nothing happens.
void take_backspace() {
  hide_cursor();
  if (cursor_col > 0) {
    cursor_back();
    if (vowel_at_cursor() == kWrongCharacter) delete_char();
  }
  show_cursor();
}

void take_extended_key(uint16_t scan) {
  passage_colors();
  switch (scan) {
    // The text runs from right to left, so the left arrow goes forward in it and the right arrow
    // goes back.
    case toolkit::kLeft:
      cursor_forward();
      break;
    case toolkit::kRight:
      cursor_back();
      break;
    case toolkit::kDown:
      cursor_down();
      break;
    case toolkit::kPageDown:
      page_down();
      break;
    case toolkit::kDel:
      if (vowel_at_cursor() == kWrongCharacter) delete_char();
      break;
    case toolkit::kCtrlLeft:
      next_word();
      break;
    case toolkit::kCtrlRight:
      previous_word();
      break;
    default:
      break;
  }
}

}  // namespace

// A key that gives Enter or a drawable character counts as a keystroke and is compared with the
// passage. Other keys edit or move the cursor and leave the tally alone.
void judge_key(const toolkit::Key& key, PracticeTally& tally) {
  const uint8_t d = keymap::display_code_of(key.character);
  if (key.character != 0 && (d == kEnter || hebrew::is_drawable(d))) {
    ++tally.keystrokes;
    if (practice_match(d)) {
      tally.finished = take_right_character();
    } else if (d != kEnter) {
      // An Enter that does not match only counts.
      ++tally.errors;
      take_wrong_character(d);
    }
  } else if (key.is(toolkit::kBackspace)) {
    take_backspace();
  } else if (key.character == 0) {
    take_extended_key(key.scan);
  }
}

std::string practice_result_message(int keystrokes, int errors, double words_per_minute) {
  const int accuracy =
      keystrokes > 0
          ? static_cast<int>(static_cast<int32_t>(keystrokes - errors) * 100 / keystrokes)
          : 0;
  const long words = std::lround(words_per_minute);
  return std::to_string(errors) + (errors == 1 ? " error (" : " errors (") +
         std::to_string(accuracy) + "% accuracy), " + std::to_string(words) +
         (words == 1 ? " word a minute. OK? " : " words a minute. OK? ");
}

PracticeTally run_passage_practice() {
  PracticeTally tally;
  kit::cleardevice();
  int top = 0, bottom = 0;
  lessons::draw_keyboard(10, top, bottom, true);
  text_area_bottom = top - 1;
  passage_colors();
  caret_centred = true;
  practice_mode = true;
  if (line_count >= 1) place_cursor(1, 0);
  if (!document_name.empty() && line_count >= 1) {
    redraw_text_area();
  } else {
    new_document();
  }
  if (line_count < 1) return tally;  // not even one line could be had
  lessons::reset_typing_clock();
  finished_words = 0;
  lessons::reset_speed_box();
  char answer[1] = "";
  if (toolkit::prompt_answer("Press \"Enter\" to start timer: ", answer, 1) ==
      toolkit::ScreenRestore::kFailed) {
    passage_colors();
    redraw_text_area();
  }

  // The run is recorded as one line when it ends, finished or left with Esc.
  lessons::LineRecording recording(practice_activity());
  {
    RunningClock clock;
    toolkit::Key key;
    do {
      const TextLine& line = current_text_line();
      const uint8_t expected = line.text[std::min(cursor_col, int{line.length})];
      const std::optional<toolkit::Key> typed = toolkit::wait_key_timed(kHintDelayMs);
      key = typed ? *typed : lessons::blink_until_input(key_for_code(expected));
      const PracticeTally before = tally;
      const int line_before = current_line, col_before = cursor_col;
      judge_key(key, tally);
      const bool moved = current_line != line_before || cursor_col != col_before;
      record_practice_key(recording, key, expected, before, tally, moved);
    } while (!key.is(toolkit::kEsc) && !tally.finished);
  }
  recording.finish();

  hebrew::set_text_colors(kRightColor, 0);
  if (tally.keystrokes > 0) {
    char none[1] = "";
    const std::string result =
        practice_result_message(tally.keystrokes, tally.errors, recording.words_per_minute());
    toolkit::prompt_answer(result.c_str(), none, 1);
  }
  clear_buffer(false);
  kit::cleardevice();
  return tally;
}

void practise_document_file(const std::string& path) {
  init_text_area();
  if (read_document(path)) run_passage_practice();
  // Reached whether or not the document could be read, so a failed read leaves nothing in the
  // buffer either.
  clear_buffer(false);
}

}  // namespace editor

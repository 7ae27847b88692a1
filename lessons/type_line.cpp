// SPDX-License-Identifier: GPL-2.0-or-later
// The typing drill: a line of Hebrew right to left, a cursor under the
// character to type, an inverted mark and a beep for every wrong key.
#include <cstring>
#include <optional>

#include "display/keyboard_map.h"
#include "display/kit.h"
#include "display/text_draw.h"
#include "lessons/keyboard/on_screen_keyboard.h"
#include "lessons/lesson_screen.h"
#include "lessons/practice_record.h"
#include "lessons/speaker_tone.h"
#include "lessons/typing_drill.h"
#include "toolkit/key_input.h"

namespace lessons {
namespace {

// The next key; after five seconds without one the key that types the
// expected character blinks on the picture until a key comes.
uint8_t next_key(uint8_t expected) {
  const std::optional<toolkit::Key> key = toolkit::wait_key_timed(kDrillPatienceMs);
  return key ? key->character : blink_until_input(expected).character;
}

// At the first character Back Space has nowhere to go: wait for another key.
uint8_t key_other_than_backspace(uint8_t expected) {
  uint8_t key = toolkit::kBackspace;
  while (key == toolkit::kBackspace) {
    const std::optional<toolkit::Key> typed = toolkit::wait_key_timed(kDrillPatienceMs);
    key = typed ? typed->character : static_cast<uint8_t>(toolkit::kBackspace);
    if (key == toolkit::kBackspace) key = blink_until_input(expected).character;
  }
  return key;
}

}  // namespace

int type_line(int y, const char* text, const char* vowel_row) {
  if (!text) return 0;
  int x = lesson_screen.maxx - kDrillRightMargin;
  int errors = 0;
  hebrew::set_text_colors(kLessonTextColor, 0);
  int drop = hebrew::text_height() * 3 / 2;
  if (kit::ega_mode()) drop = drop * 7 / 10;
  kit::moveto(x, y);
  hebrew::draw_key_text(text);
  kit::moveto(x, y);
  hebrew::draw_key_vowel_row(text, vowel_row ? vowel_row : "");
  const void* cursor = typing_cursor_image();
  // Every key judged goes into the record of the line, written when the
  // line is done; a line left with Esc is not recorded.
  LineRecording recording(drill_activity());
  const int length = static_cast<int>(std::strlen(text));
  bool after_backspace = false;
  int i = 0;
  while (i < length) {
    const uint8_t expected = static_cast<uint8_t>(text[i]);
    const char one[2] = {text[i], 0};
    const int w = hebrew::key_text_width(one);
    if (!after_backspace) x -= w;  // x is now the left end of the character's cell
    after_backspace = false;
    const int cursor_x = x + ((w - 8) >> 1) + 1, cursor_y = y + drop;
    kit::putimage(cursor_x, cursor_y, cursor, kit::kCopyPut);
    uint8_t key = next_key(expected);
    if (key == toolkit::kBackspace) {
      recording.restart_interval();
      if (i > 0) {
        kit::putimage(cursor_x, cursor_y, cursor, kit::kXorPut);
        x += w;
        --i;
        after_backspace = true;
        continue;
      }
      key = key_other_than_backspace(expected);
    }
    if (key != expected && key == '+') {
      recording.finish();
      return 0;
    }
    recording.key(keymap::display_code_of(expected), key, key == expected);
    recording.next_place();  // a wrong key is not retyped: each character is a place
    if (key == expected) {
      kit::putimage(cursor_x, cursor_y, cursor, kit::kXorPut);
    } else {
      // A wrong key is not retyped: the mark stays and the drill moves on.
      kit::putimage(cursor_x, cursor_y, cursor, kit::kNotPut);
      ++errors;
      SpeakerTone tone(kDrillErrorHz);
      toolkit::pause_for_key(kDrillErrorBeepMs);
    }
    ++i;
  }
  recording.finish();
  return errors;
}

}  // namespace lessons

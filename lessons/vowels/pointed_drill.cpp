// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/vowels/pointed_drill.h"

#include <optional>
#include <vector>

#include "display/kit.h"
#include "display/mark_keys.h"
#include "display/text_draw.h"
#include "lessons/keyboard/keyboard_marks.h"
#include "lessons/keyboard/on_screen_keyboard.h"
#include "lessons/lesson_screen.h"
#include "lessons/lesson_text.h"
#include "lessons/practice_record.h"
#include "lessons/speaker_tone.h"
#include "lessons/typing_drill.h"
#include "lessons/vowels/pointed_keys.h"
#include "toolkit/key_input.h"

namespace lessons {
namespace {

// The Hebrew text scale while this lives.
class TextScale {
 public:
  explicit TextScale(int scale) : saved_(hebrew::text_scale()) { hebrew::set_text_scale(scale); }
  ~TextScale() { hebrew::set_text_scale(saved_); }
  TextScale(const TextScale&) = delete;
  TextScale& operator=(const TextScale&) = delete;

 private:
  int saved_;
};

// The next key; after five seconds without one the key of what is asked
// blinks on the picture until a key comes: the letter's key, or the key of
// the first mark left.
toolkit::Key next_key(const PointedJudge& judge) {
  const std::optional<toolkit::Key> key = toolkit::wait_key_timed(kDrillPatienceMs);
  if (key) return *key;
  if (judge.asking_marks()) {
    return blink_us_key_until_input(keymap::altgr_key_of_mark(judge.marks_left().front()));
  }
  return blink_until_input(judge.current().key);
}

// Where each character stands: the left end of its cell, from the right.
struct Cells {
  std::vector<int> left, width;
};

Cells lay_out(const std::string& text, int right) {
  Cells cells;
  int x = right;
  for (const char c : text) {
    const int w = hebrew::glyph_width(static_cast<uint8_t>(c));
    x -= w;
    cells.left.push_back(x);
    cells.width.push_back(w);
  }
  return cells;
}

}  // namespace

int pointed_keystrokes(const std::string& text, const std::string& vowels) {
  return PointedJudge(pointed_chars(text, vowels)).keystrokes();
}

int type_pointed_line(int y, const std::string& whole_text, const std::string& vowels) {
  const int right = lesson_screen.maxx - kDrillRightMargin;
  // Twice the size of the lessons' lines, so that every mark is plain to see.
  const TextScale large(1);
  hebrew::set_text_colors(kLessonTextColor, 0);
  // A line wider than the screen is typed as far as it fits.
  std::string text = whole_text;
  int fit = right;
  for (size_t i = 0; i < text.size(); ++i) {
    fit -= hebrew::glyph_width(static_cast<uint8_t>(text[i]));
    if (fit < 0) {
      text.resize(i);
      break;
    }
  }
  int drop = hebrew::text_height() * 3 / 2;
  if (kit::ega_mode()) drop = drop * 7 / 10;
  kit::moveto(right, y);
  hebrew::draw_key_text(text.c_str());
  kit::moveto(right, y);
  hebrew::draw_key_vowel_row(text.c_str(), vowels.c_str());
  const Cells cells = lay_out(text, right);
  const void* cursor = typing_cursor_image();
  auto cursor_at = [&](size_t i) {
    return kit::Point{cells.left[i] + ((cells.width[i] - 8) >> 1) + 1, y + drop};
  };
  PointedJudge judge(pointed_chars(text, vowels));
  std::vector<bool> missed(text.size(), false);
  LineRecording recording(drill_activity());
  int errors = 0;
  std::vector<JudgedKey> judged;
  while (!judge.done()) {
    const size_t at = judge.position();
    const kit::Point c = cursor_at(at);
    kit::putimage(c.x, c.y, cursor, kit::kCopyPut);
    const toolkit::Key key = next_key(judge);
    if (key.is(toolkit::kBackspace)) {
      recording.restart_interval();
      // The cursor goes back with the learner; a mark left behind stays.
      if (judge.back() && judge.position() != at) {
        kit::putimage(c.x, c.y, cursor, missed[at] ? kit::kNotPut : kit::kXorPut);
      }
      continue;
    }
    if (key.is('+')) {
      recording.finish();
      return 0;
    }
    judged.clear();
    judge.type(key, judged);
    // Each letter and each mark is a place of its own; a wrong key there
    // is passed over, but for a mark typed before its letter.
    recording.judged(judged);
    bool wrong = false;
    for (const JudgedKey& k : judged) {
      if (!k.correct) {
        ++errors;
        wrong = true;
        missed[k.position] = true;
      }
    }
    // The characters done with keep their mark, or lose the cursor.
    const size_t now = judge.done() ? text.size() : judge.position();
    for (size_t i = at; i < now; ++i) {
      const kit::Point p = cursor_at(i);
      if (i != at) kit::putimage(p.x, p.y, cursor, kit::kCopyPut);
      kit::putimage(p.x, p.y, cursor, missed[i] ? kit::kNotPut : kit::kXorPut);
    }
    if (wrong) {
      SpeakerTone tone(kDrillErrorHz);
      toolkit::pause_for_key(kDrillErrorBeepMs);
    }
  }
  recording.finish();
  return errors;
}

void drill_pointed_line(const std::string& text, const std::string& vowels) {
  drill_until_kept(pointed_keystrokes(text, vowels),
                   [&](int y) { return type_pointed_line(y, text, vowels); });
}

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
// One run of passage practice over a passage.
#include "lessons/passages/passage_practice.h"

#include <cmath>
#include <optional>
#include <vector>

#include "display/kit.h"
#include "display/mark_keys.h"
#include "display/text_draw.h"
#include "document/document_file.h"
#include "lessons/document_messages.h"
#include "lessons/keyboard/keyboard_marks.h"
#include "lessons/keyboard/on_screen_keyboard.h"
#include "lessons/passages/passage_keys.h"
#include "lessons/passages/passage_record.h"
#include "lessons/passages/speed_meter.h"
#include "lessons/passages/typing_clock.h"
#include "toolkit/prompt.h"

namespace lessons {
namespace {

constexpr int kHintDelayMs = 5000;

// The clock runs while this lives: it stops however the run ends.
class RunningClock {
 public:
  explicit RunningClock(TypingClock& clock) {
    clock.start();
    toolkit::set_periodic_callback([&clock] { clock.tick(); }, 1);
  }
  ~RunningClock() { toolkit::set_periodic_callback(nullptr, 0); }
  RunningClock(const RunningClock&) = delete;
  RunningClock& operator=(const RunningClock&) = delete;
};

// The keyboard picture at the bottom; the text area ends above it.
int draw_practice_keyboard() {
  int top = 0, bottom = 0;
  draw_keyboard(10, top, bottom, true);
  return top - 1;
}

void redraw_passage(TextView& view) {
  hebrew::set_text_colors(kPassageColor, 0);
  view.redraw();
}

// "Type the vowel marks too?", the answer offered the one chosen before;
// Esc leaves the choice as it was.
void ask_about_marks(PracticeChoices& choices, TextView& view) {
  char answer[2] = {choices.type_marks ? 'Y' : 'N', 0};
  if (toolkit::prompt_answer("Type the vowel marks too? (Y/N) ", answer, 2) ==
      toolkit::ScreenRestore::kFailed) {
    redraw_passage(view);
  }
  if (answer[0] == 'Y' || answer[0] == 'y') choices.type_marks = true;
  if (answer[0] == 'N' || answer[0] == 'n') choices.type_marks = false;
}

// After five quiet seconds the key of what is asked blinks until a key
// comes: the letter's key, or AltGr's key of the first mark left.
toolkit::Key blink_hint(const PracticeRun& run) {
  if (!run.marks_left().empty()) {
    return blink_us_key_until_input(keymap::altgr_key_of_mark(run.marks_left().front()));
  }
  return blink_until_input(key_for_code(run.expected()));
}

}  // namespace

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

PracticeTally run_passage_practice(doc::Document& passage, PracticeChoices* choices) {
  PracticeTally tally;
  kit::cleardevice();
  const int area_bottom = draw_practice_keyboard();
  const KeyboardMarks marks_on_keys;
  // A passage that was never read is a new, empty document.
  if (passage.name().empty()) passage.clear();
  PracticeRun run(passage, area_bottom);
  hebrew::set_text_colors(kPassageColor, 0);
  TextView& view = run.view();
  view.redraw();
  if (choices && is_pointed(passage)) {
    ask_about_marks(*choices, view);
    run.set_marks_typed(choices->type_marks);
  }
  run.typing_clock().reset();
  reset_speed_box();
  char answer[1] = "";
  if (toolkit::prompt_answer("Press \"Enter\" to start timer: ", answer, 1) ==
      toolkit::ScreenRestore::kFailed) {
    redraw_passage(view);
  }

  // The run is recorded as one line when it ends, finished or left with Esc.
  LineRecording recording(practice_activity());
  {
    RunningClock running(run.typing_clock());
    toolkit::Key key;
    std::vector<JudgedKey> judged;
    do {
      const std::optional<toolkit::Key> typed = toolkit::wait_key_timed(kHintDelayMs);
      key = typed ? *typed : blink_hint(run);
      const int keystrokes = tally.keystrokes;
      const doc::Cursor at = view.cursor();
      judged.clear();
      run.judge_key(key, tally, judged);
      const bool moved = view.cursor().line != at.line || view.cursor().col != at.col;
      record_practice_keys(recording, judged, tally.keystrokes != keystrokes, moved);
    } while (!key.is(toolkit::kEsc) && !tally.finished);
  }
  recording.finish();
  tally.time = run.typing_clock().elapsed();

  hebrew::set_text_colors(kRightColor, 0);
  if (tally.keystrokes > 0) {
    char none[1] = "";
    const std::string result =
        practice_result_message(tally.keystrokes, tally.errors, recording.words_per_minute());
    toolkit::prompt_answer(result.c_str(), none, 1);
  }
  kit::cleardevice();
  return tally;
}

void practise_document_file(const std::string& path) {
  prepare_text_area();
  doc::Document passage;
  if (doc::read_document(passage, path, document_messages())) run_passage_practice(passage);
}

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
// One run of passage practice over a passage.
#include "lessons/passages/passage_practice.h"

#include <cmath>
#include <optional>

#include "display/kit.h"
#include "display/text_draw.h"
#include "document/document_file.h"
#include "lessons/on_screen_keyboard.h"
#include "lessons/passages/passage_record.h"
#include "lessons/speed_meter.h"
#include "lessons/typing_clock.h"
#include "toolkit/prompt.h"

namespace lessons {
namespace {

constexpr int kPassageColor = 7;
constexpr int kRightColor = 14;
constexpr int kHintDelayMs = 5000;

// The clock runs while this lives: it stops however the run ends.
class RunningClock {
 public:
  RunningClock() {
    start_typing_clock();
    toolkit::set_periodic_callback(typing_clock_tick, 1);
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

PracticeTally run_passage_practice(doc::Document& passage) {
  PracticeTally tally;
  kit::cleardevice();
  const int area_bottom = draw_practice_keyboard();
  // A passage that was never read is a new, empty document.
  if (passage.name().empty()) passage.clear();
  PracticeRun run(passage, area_bottom);
  hebrew::set_text_colors(kPassageColor, 0);
  TextView& view = run.view();
  view.redraw();
  reset_typing_clock();
  reset_speed_box();
  char answer[1] = "";
  if (toolkit::prompt_answer("Press \"Enter\" to start timer: ", answer, 1) ==
      toolkit::ScreenRestore::kFailed) {
    hebrew::set_text_colors(kPassageColor, 0);
    view.redraw();
  }

  // The run is recorded as one line when it ends, finished or left with Esc.
  LineRecording recording(practice_activity());
  {
    RunningClock clock;
    toolkit::Key key;
    do {
      const uint8_t expected = run.expected();
      const std::optional<toolkit::Key> typed = toolkit::wait_key_timed(kHintDelayMs);
      key = typed ? *typed : blink_until_input(key_for_code(expected));
      const PracticeTally before = tally;
      const doc::Cursor at = view.cursor();
      run.judge_key(key, tally);
      const bool moved = view.cursor().line != at.line || view.cursor().col != at.col;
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
  kit::cleardevice();
  return tally;
}

void practise_document_file(const std::string& path) {
  prepare_text_area();
  doc::Document passage;
  if (doc::read_document(passage, path)) run_passage_practice(passage);
}

}  // namespace lessons

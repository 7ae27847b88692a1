// SPDX-License-Identifier: GPL-2.0-or-later
// Blinking keys on the picture: each half of a blink lasts up to 300 ms and
// ends early when a key is waiting.
#include "display/keyboard_map.h"
#include "lessons/keyboard/key_caps.h"
#include "lessons/keyboard/on_screen_keyboard.h"
#include "lessons/practice_record.h"
#include "lessons/speaker_tone.h"
#include "toolkit/key_input.h"

namespace lessons {
namespace {

constexpr int kBlinkSteps = 10;
constexpr int kBlinkStepMs = 30;
constexpr int kBlinkPeriodMs = 600;
constexpr int kWrongKeyHz = 150;

void blink_half_period() {
  toolkit::wait_steps_for_key(kBlinkSteps, kBlinkStepMs);
}

}  // namespace

void wait_for_typed_key(uint8_t character, LineRecording* recording) {
  const KeyCap* wanted = key_of(character);
  if (!wanted) return;
  if (recording) {
    recording->restart_interval();
    recording->next_place();
  }
  // No key typed yet: the character 0 stands for none, and no letter key has it.
  const KeyCap* last = nullptr;
  bool on = true;
  SpeakerTone tone;
  while (last != wanted) {
    highlight_key(character, on);
    blink_half_period();
    tone.stop();
    if (toolkit::key_available()) {
      const uint8_t typed = toolkit::get_key().character;
      last = key_of(typed);
      if (recording) recording->key(keymap::display_code_of(character), typed, last == wanted);
      // A character without a key (a digit, an arrow key) is a wrong key too.
      if (last != wanted) tone.start(kWrongKeyHz);
    }
    on = !on;
  }
  highlight_key(character, false);
}

toolkit::Key blink_until_input(uint8_t character) {
  bool on = true;
  while (!toolkit::key_available()) {
    highlight_key(character, on);
    blink_half_period();
    on = !on;
  }
  highlight_key(character, false);
  return toolkit::get_key();
}

void blink_keys(const char* characters, int duration_ms) {
  if (!characters) return;
  while (duration_ms > 0) {
    for (const char* c = characters; *c; ++c) highlight_key(static_cast<uint8_t>(*c), true);
    blink_half_period();
    for (const char* c = characters; *c; ++c) highlight_key(static_cast<uint8_t>(*c), false);
    blink_half_period();
    duration_ms -= kBlinkPeriodMs;
  }
}

}  // namespace lessons

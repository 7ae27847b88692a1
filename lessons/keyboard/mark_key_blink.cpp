// SPDX-License-Identifier: GPL-2.0-or-later
// Blinking a key named by its US character: a mark's key, which may be the
// backslash key that only the marks' picture has.
#include "display/kit.h"
#include "lessons/keyboard/key_drawing.h"
#include "lessons/keyboard/keyboard_marks.h"
#include "lessons/keyboard/keyboard_style.h"
#include "toolkit/key_input.h"

namespace lessons {
namespace {

constexpr int kBlinkSteps = 10;
constexpr int kBlinkStepMs = 30;

}  // namespace

void highlight_us_key(char key, bool on) {
  KeyCap cap;
  if (!key_cap_of_us_key(key, cap)) return;
  const int saved_color = kit::getcolor();
  KeyboardStyle ring = keyboard_style();
  if (on) ring.outline_color = ring.face_color = ring.highlight_color;
  draw_key_cap(cap, kRingOnly, ring);
  kit::setcolor(saved_color);
}

toolkit::Key blink_us_key_until_input(char key) {
  bool on = true;
  while (!toolkit::key_available()) {
    highlight_us_key(key, on);
    toolkit::wait_steps_for_key(kBlinkSteps, kBlinkStepMs);
    on = !on;
  }
  highlight_us_key(key, false);
  return toolkit::get_key();
}

}  // namespace lessons

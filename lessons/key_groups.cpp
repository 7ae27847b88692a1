// SPDX-License-Identifier: GPL-2.0-or-later
// The hand and finger animation: two labelled boxes either side of x = 245,
// above the boundary between the G and H keys, each lit in turn while its
// keys blink.
#include "display/kit.h"
#include "lessons/keyboard/on_screen_keyboard.h"
#include "lessons/lesson_color.h"
#include "lessons/lesson_screen.h"
#include "lessons/typing_drill.h"
#include "toolkit/key_input.h"

namespace lessons {
namespace {

constexpr int kRightBoxLeft = 260;
constexpr int kLeftBoxRight = 230;
constexpr int kGroupShowMs = 3000;

// Shows one group: its box in dark grey with the label, its keys blinking,
// then the box cleared again.
void show_group(int left, int top, int bottom, int width, const char* label, const char* keys) {
  kit::setfillstyle(kit::kSolidFill, 8);
  kit::bar(left, top, left + width, bottom);
  kit::outtextxy(left + kit::textwidth("x"), top + kit::textheight("a"), label);
  blink_keys(keys, kGroupShowMs);
  kit::setfillstyle(kit::kSolidFill, 0);
  kit::bar(left, top, left + width, bottom);
}

}  // namespace

void show_key_groups(const char* left_keys, const char* left_label, const char* right_keys,
                     const char* right_label) {
  toolkit::pause_for_key(0);
  kit::setcolor(lesson_color());
  const int line = kit::textheight("a");
  const int top = lesson_screen.keyboard_top - 5 * line, bottom = top + 3 * line;
  const int right_width = kit::textwidth(right_label) + 2 * kit::textwidth("x");
  const int left_width = kit::textwidth(left_label) + 2 * kit::textwidth("x");
  while (!toolkit::key_available()) {
    show_group(kRightBoxLeft, top, bottom, right_width, right_label, right_keys);
    if (toolkit::key_available()) break;
    show_group(kLeftBoxRight - left_width, top, bottom, left_width, left_label, left_keys);
  }
  // The key that ended the animation, then whatever was typed after it. The
  // discard of the pause leaves a playback journal alone, which reading
  // while a key is available would run to its end.
  toolkit::get_key();
  toolkit::pause_for_key(0);
}

}  // namespace lessons

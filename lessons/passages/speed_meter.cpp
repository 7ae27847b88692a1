// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/passages/speed_meter.h"

#include "display/kit.h"
#include "display/kit_state_saver.h"
#include "lessons/keyboard/key_caps.h"
#include "lessons/keyboard/key_drawing.h"
#include "lessons/keyboard/keyboard_style.h"

namespace lessons {

int16_t typing_rate_tenths(int16_t words, const ElapsedTime& e) {
  const auto seconds = static_cast<int16_t>(e.hours * 3600 + e.minutes * 60 + e.seconds);
  if (seconds <= 0) return 0;
  return static_cast<int16_t>(static_cast<int32_t>(words) * 600 / seconds);
}

std::string speed_text(int16_t words, const ElapsedTime& time) {
  const int rate = typing_rate_tenths(words, time);
  return "Words/Min: " + std::to_string(rate / 10) + "." + std::to_string(rate % 10);
}

void draw_speed_box(int mode, int16_t words, const ElapsedTime& time) {
  const KeyCap* cap = key_of(kSpeedBoxCharacter);
  if (!cap) return;
  const KeyboardStyle s = keyboard_style();
  const int width = speed_box_width();
  draw_key_box(*cap, width, mode == kWholeBox ? kWholeKey : kFaceAndLabels, s);
  kit::setcolor(s.hebrew_label_color);
  kit::moveto(cap->x + width / 2, cap->y + s.key_height / 2);
  const kit::StateSaver keep;
  kit::settextjustify(kit::kCenterText, kit::kCenterText);
  kit::outtext(speed_text(words, time).c_str());
}

void reset_speed_box() {
  draw_speed_box(kWholeBox, 0, {});
}

void show_speed(int16_t words, const ElapsedTime& time) {
  draw_speed_box(kUpdateBox, words, time);
}

}  // namespace lessons

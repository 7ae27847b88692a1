// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/passages/typing_clock.h"

#include <algorithm>
#include <cstring>

#include "display/kit.h"
#include "display/text_draw.h"
#include "lessons/keyboard/key_caps.h"
#include "lessons/keyboard/key_drawing.h"
#include "lessons/keyboard/keyboard_style.h"
#include "platform/platform.h"

namespace lessons {

namespace {

constexpr char kZeroTime[kClockTextBytes] = "00:00";
constexpr int kLastPosition = kClockTextBytes - 2;

}  // namespace

void clock_text(const ElapsedTime& time, char text[kClockTextBytes]) {
  text[0] = static_cast<char>('0' + time.seconds % 10);
  text[1] = static_cast<char>('0' + time.seconds / 10);
  text[2] = ':';
  text[3] = static_cast<char>('0' + time.minutes % 10);
  text[4] = static_cast<char>('0' + time.minutes / 10);
  text[5] = '\0';
}

void draw_timer_box(int mode, char shown[kClockTextBytes], const char next[kClockTextBytes]) {
  const KeyCap* cap = key_of(kTimerBoxCharacter);
  const KeyboardStyle s = keyboard_style();
  // The text starts where a "00:00" centred in the box would, whatever the
  // digits' widths.
  const int box_width = timer_box_width();
  const int cx = cap ? cap->x + ((box_width - hebrew::key_text_width(kZeroTime)) >> 1) : 0;
  const int cy = cap ? cap->y + (s.key_height - hebrew::text_height()) / 2 : 0;
  const int next_width = hebrew::key_text_width(next);
  hebrew::set_text_colors(s.hebrew_label_color, s.face_color);
  if (mode == kWholeBox) {
    std::memcpy(shown, next, kClockTextBytes);
    if (!cap) return;
    draw_key_box(*cap, box_width, kWholeKey, s);
    kit::moveto(cx + next_width, cy);
    hebrew::draw_key_text(next);
    return;
  }
  const int shown_width = hebrew::key_text_width(shown);
  // The highest position that changed: positions 0 to i are the rightmost
  // characters on the screen.
  int i = kLastPosition;
  while (i >= 0 && shown[i] == next[i]) --i;
  char old_part[kClockTextBytes] = {};
  std::memcpy(old_part, shown, static_cast<size_t>(i + 1));
  std::memcpy(shown, next, kClockTextBytes);
  if (!cap || i < 0) return;
  hebrew::clear_key_text(cx + shown_width, cy, old_part);
  // A digit's stroke may reach one pixel column past its advance (the 4
  // does), into the next character's pen column, which no glyph inks:
  // that column is cleared too, so no stroke of the old digit stays.
  const int left = cx + shown_width - hebrew::key_text_width(old_part);
  const int overhang = 1 << hebrew::text_scale();
  kit::setfillstyle(kit::kSolidFill, s.face_color);
  kit::bar(left - overhang + 1, cy, left, cy + hebrew::text_height());
  char new_part[kClockTextBytes] = {};
  std::memcpy(new_part, next, static_cast<size_t>(i + 1));
  kit::moveto(cx + next_width, cy);
  hebrew::draw_key_text(new_part);
}

void TypingClock::reset() {
  elapsed_ = ElapsedTime{};
  started_ms_ = platform::now_ms();
  draw_timer_box(kWholeBox, shown_, kZeroTime);
}

void TypingClock::start() {
  started_ms_ = platform::now_ms();
}

ElapsedTime elapsed_time_of(int64_t ms) {
  const int64_t seconds = std::max<int64_t>(0, ms) / 1000;
  ElapsedTime t;
  t.hours = static_cast<int16_t>(seconds / 3600);
  t.minutes = static_cast<int16_t>(seconds / 60 % 60);
  t.seconds = static_cast<int16_t>(seconds % 60);
  return t;
}

void TypingClock::tick() {
  int text_color = 0, background_color = 0;
  hebrew::get_text_colors(text_color, background_color);
  elapsed_ = elapsed_time_of(platform::now_ms() - started_ms_);
  char next[kClockTextBytes];
  clock_text(elapsed_, next);
  draw_timer_box(kUpdateBox, shown_, next);
  hebrew::set_text_colors(text_color, background_color);
}

}  // namespace lessons

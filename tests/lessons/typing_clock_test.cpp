// SPDX-License-Identifier: GPL-2.0-or-later
// The typing clock and the speed meter: which characters of the timer box a
// tick redraws when the program clock has moved on a second, the minutes wrapping while the hours
// count on, and the rate in 16- and 32-bit arithmetic.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "display/text_draw.h"
#include "lessons/keyboard/key_caps.h"
#include "lessons/keyboard/key_drawing.h"
#include "lessons/passages/speed_meter.h"
#include "lessons/passages/typing_clock.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

constexpr int kMarker = 5;

struct TickCase {
  lessons::ElapsedTime before;
  const char* shown_after;  // display order
  int redrawn;              // the rightmost characters drawn again
  int16_t hours_after;
};

// The timer box's pixels as a string.
std::string box_pixels(const lessons_test::LessonScreen& screen) {
  const lessons::KeyCap* cap = lessons::key_of(lessons::kTimerBoxCharacter);
  std::string pixels;
  for (int y = cap->y; y <= cap->y + lessons::key_size.height; ++y) {
    for (int x = cap->x; x <= cap->x + lessons::timer_box_width(); ++x) {
      pixels += static_cast<char>(screen.pixel(x, y));
    }
  }
  return pixels;
}

TEST(TypingClock, ATickRedrawsOnlyTheCharactersThatChanged) {
  const TickCase cases[] = {
      {{0, 0, 59}, "00:10", 4, 0},   // 01:00: minutes units, colon, both seconds digits
      {{0, 0, 9}, "01:00", 2, 0},    // 00:10
      {{0, 0, 1}, "20:00", 1, 0},    // 00:02
      {{0, 59, 59}, "00:00", 5, 1},  // the minutes wrap, the hours count on
      {{3, 7, 44}, "54:70", 1, 3},   // 07:45
  };
  for (const TickCase& c : cases) {
    lessons_test::LessonScreen screen("typing-clock");
    int top = 0, bottom = 0;
    lessons::draw_keyboard(10, top, bottom, true);
    lessons::TypingClock clock;
    clock.reset();
    // The box shows the time before, drawn whole; then the program clock
    // goes on a second.
    const lessons::ElapsedTime& b = c.before;
    platform::delay_ms(((b.hours * 60 + b.minutes) * 60 + b.seconds) * 1000 + 300);
    clock.tick();
    char before[lessons::kClockTextBytes];
    lessons::clock_text(c.before, before);
    ASSERT_STREQ(clock.shown(), before);
    char whole_before[lessons::kClockTextBytes];
    lessons::draw_timer_box(lessons::kWholeBox, whole_before, before);
    platform::delay_ms(1000);
    // A marker at the top of each character's cell: the clearing of a
    // redrawn character wipes it.
    const lessons::KeyCap* cap = lessons::key_of(lessons::kTimerBoxCharacter);
    const int cx = cap->x + ((lessons::timer_box_width() - hebrew::key_text_width("00:00")) >> 1);
    const int cy = cap->y + (lessons::key_size.height - hebrew::text_height()) / 2;
    int right = cx + hebrew::key_text_width(before);
    int marker_x[5], under_marker[5];
    for (int p = 0; p < 5; ++p) {
      const char one[2] = {before[p], 0};
      const int w = hebrew::key_text_width(one);
      marker_x[p] = right - w / 2;
      right -= w;
      under_marker[p] = screen.pixel(marker_x[p], cy);
      kit::putpixel(marker_x[p], cy, kMarker);
    }
    clock.tick();
    EXPECT_STREQ(clock.shown(), c.shown_after);
    EXPECT_EQ(clock.elapsed().hours, c.hours_after);
    for (int p = 0; p < 5; ++p) {
      EXPECT_EQ(screen.pixel(marker_x[p], cy) != kMarker, p < c.redrawn)
          << c.shown_after << " position " << p;
    }
    // Apart from the markers, the box is what a whole drawing of the new time gives.
    for (int p = 0; p < 5; ++p) {
      if (screen.pixel(marker_x[p], cy) == kMarker) {
        kit::putpixel(marker_x[p], cy, under_marker[p]);
      }
    }
    const std::string after_tick = box_pixels(screen);
    char whole[lessons::kClockTextBytes];
    lessons::draw_timer_box(lessons::kWholeBox, whole, c.shown_after);
    EXPECT_TRUE(after_tick == box_pixels(screen)) << c.shown_after;
  }
}

TEST(SpeedMeter, TheRateIsTruncatedTenthsOverSixteenBitSeconds) {
  const struct {
    lessons::ElapsedTime time;
    int16_t words;
    const char* text;
  } cases[] = {
      {{0, 1, 0}, 30, "Words/Min: 30.0"},
      {{0, 0, 7}, 1, "Words/Min: 8.5"},        // 600 / 7 = 85, not rounded up
      {{0, 0, 0}, 50, "Words/Min: 0.0"},       // before the first tick
      {{9, 6, 7}, 100, "Words/Min: 0.1"},      // 32767 seconds
      {{9, 6, 8}, 100, "Words/Min: 0.0"},      // 32768 seconds are negative in 16 bits
      {{0, 0, 1}, 60, "Words/Min: -2953.-6"},  // 36000 tenths cut to 16 bits
  };
  for (const auto& c : cases) EXPECT_EQ(lessons::speed_text(c.words, c.time), c.text);
}

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// The typing clock of timed typing: the time elapsed since the count began,
// read from the program clock by the periodic callback of the key input
// about once a second, and the timer box of the keyboard picture that shows
// it as minutes and seconds. Each run of practice has a clock of its own.
#pragma once

#include <cstdint>

namespace lessons {

// Seconds and minutes run from 0 to 59; hours only grow.
struct ElapsedTime {
  int16_t hours = 0;
  int16_t minutes = 0;
  int16_t seconds = 0;
};

// Clock texts are held in display order, for drawing right to left: seconds
// units, seconds tens, ":", minutes units, minutes tens ("54:70" reads
// 07:45 on the screen). Hours are never shown.
constexpr int kClockTextBytes = 6;

// How a box of the keyboard picture is drawn: the changed part only, or
// whole with its frame.
enum BoxDrawMode : int { kUpdateBox = 1, kWholeBox = 2 };

class TypingClock {
 public:
  // Starts a new count from 0 and draws the timer box whole with "00:00".
  void reset();
  // The count begins now: the time shown is what the program clock says has
  // passed since. The callback comes every 18 timer ticks, a little more
  // often than a second, so a count of its calls would run fast.
  void start();
  // The periodic callback: the elapsed time read from the program clock,
  // and the timer box updated.
  void tick();

  const ElapsedTime& elapsed() const { return elapsed_; }
  // What the timer box shows now, in display order.
  const char* shown() const { return shown_; }

 private:
  ElapsedTime elapsed_;
  char shown_[kClockTextBytes] = "00:00";
  // The program clock's reading when the count began.
  int64_t started_ms_ = 0;
};

// A span of milliseconds as hours, minutes and whole seconds.
ElapsedTime elapsed_time_of(int64_t ms);
// The clock text of a time, in display order.
void clock_text(const ElapsedTime& time, char text[kClockTextBytes]);
// Draws the timer box: whole (its frame, face and next) or, in update mode,
// only the characters of next that differ from shown, at the right end of
// the text. shown takes next's characters.
void draw_timer_box(int mode, char shown[kClockTextBytes], const char next[kClockTextBytes]);

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
// How long the window backend sleeps when the program waits for input (a
// key check found nothing and the loop has nothing else to do). The program
// polls: its loops check for a key, draw, wait, check again. A wait sleeps
// until a key or a window event comes or something can fall due:
//  - in a wait for a key whose end the program told, until that end;
//  - after the program drew, one millisecond, so a loop that draws a step
//    between checks (the game's falling letter) keeps its pace;
//  - after a delay, not at all;
//  - otherwise ever longer (doubling up to a second), since nothing the
//    program does between such waits changes the screen;
// and never past what the program said falls due: the periodic callback,
// the help texts that come a while after a screen was drawn, or a change
// held back for the next present. Key checks themselves never sleep.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

class WakeSchedule {
 public:
  static constexpr int64_t kNone = -1;
  static constexpr int64_t kDrawnStepMs = 1;
  static constexpr int64_t kFirstBackOffMs = 2;
  static constexpr int64_t kLongestSleepMs = 1000;
  // After a help text's time, the program's clock (18.2 ticks a second) may
  // show it up to a tick later: checks look again this often, for this long.
  static constexpr int64_t kSettleStepMs = 16;
  static constexpr int64_t kSettleWindowMs = 64;

  // The end of the wait for a key the program is in, or kNone. Either way
  // the checks that follow start a new back-off.
  void set_key_wait_end(int64_t ms) {
    key_wait_end_ = ms;
    back_off_ = 0;
  }
  int64_t key_wait_end() const { return key_wait_end_; }
  // The next moment the program's periodic work falls due, or kNone.
  void set_wake_at(int64_t ms) { wake_at_ = ms; }
  // How long after the screen settled something falls due (0: nothing).
  void set_settle_delay(int64_t ms) { settle_delay_ = ms; }
  // A delay ran since the last check.
  void note_delay() { delayed_ = true; }
  // A key or a window event came, or the program took a key: the learner
  // is there, the back-off starts again.
  void note_input() { back_off_ = 0; }

  // The sleep of a wait for input at `now`: `drawn` tells whether the
  // screen changed since the previous wait, `present_due` when a change
  // held back must be shown (kNone when none is).
  int64_t check_sleep(int64_t now, bool drawn, int64_t present_due);

 private:
  void note_screen(int64_t now, bool drawn);
  int64_t next_due(int64_t now, int64_t present_due) const;

  int64_t key_wait_end_ = kNone;
  int64_t wake_at_ = kNone;
  int64_t settle_delay_ = 0;
  bool delayed_ = false;
  int64_t back_off_ = 0;
  // The screen's last change while it was changing, and the moments
  // something falls due after it settled, oldest first.
  bool changing_ = false;
  int64_t last_change_ = 0;
  static constexpr int kMostSettles = 16;
  std::array<int64_t, kMostSettles> settles_{};
  int settle_count_ = 0;
};

}  // namespace platform

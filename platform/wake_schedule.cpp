// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/wake_schedule.h"

#include <algorithm>

namespace platform {

int64_t WakeSchedule::check_sleep(int64_t now, bool drawn, int64_t present_due) {
  // Comes first, as it may add a settle moment that next_due() must see below.
  note_screen(now, drawn);
  // The note is used up here, so one delay spares only one check its sleep.
  const bool delayed = delayed_;
  delayed_ = false;
  int64_t sleep = 0;
  if (key_wait_end_ != kNone) {
    sleep = std::max<int64_t>(0, key_wait_end_ - now);
    back_off_ = 0;
  } else if (drawn) {
    sleep = kDrawnStepMs;
    back_off_ = 0;
  } else if (delayed) {
    back_off_ = 0;
  } else {
    // Runs 2, 4, 8 up to 512, then 1000 instead of 1024.
    back_off_ = back_off_ == 0 ? kFirstBackOffMs : std::min(2 * back_off_, kLongestSleepMs);
    sleep = back_off_;
  }
  const int64_t due = next_due(now, present_due);
  // A due moment only ever shortens the sleep; one already past makes it 0.
  if (due != kNone) sleep = std::min(sleep, std::max<int64_t>(0, due - now));
  return sleep;
}

void WakeSchedule::note_screen(int64_t now, bool drawn) {
  int kept = 0;
  for (int i = 0; i < settle_count_; ++i) {
    if (settles_[i] + kSettleWindowMs > now) settles_[kept++] = settles_[i];
  }
  settle_count_ = kept;
  if (drawn) {
    changing_ = true;
    last_change_ = now;
    return;
  }
  // The first quiet check after changes: the screen settled at the last one.
  if (changing_) {
    changing_ = false;
    // When the array is full, the new moment is dropped.
    if (settle_delay_ > 0 && settle_count_ < kMostSettles) {
      settles_[settle_count_++] = last_change_ + settle_delay_;
    }
  }
}

int64_t WakeSchedule::next_due(int64_t now, int64_t present_due) const {
  int64_t due = present_due;
  auto consider = [&](int64_t t) {
    if (t != kNone && (due == kNone || t < due)) due = t;
  };
  consider(wake_at_);
  for (int i = 0; i < settle_count_; ++i) {
    // A moment at 1000 looked at from 1010 gives 1026, and so on until note_screen() drops it at
    // 1064.
    consider(settles_[i] > now ? settles_[i] : now + kSettleStepMs);
  }
  return due;
}

}  // namespace platform

// SPDX-License-Identifier: GPL-2.0-or-later
// Which letters and marks the learner misses most: the six with the highest
// error rate among those asked often enough to tell; a mark counts as a key
// of its own (the AltGr key that types it).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/practice_store.h"

namespace lessons {

constexpr int kWeakKeyCount = 6;
// A key counts only after this many presses.
constexpr int kWeakKeyPresses = 20;
// The span of days the progress views look back over.
constexpr int kRecentDays = 30;

struct WeakKeyChoice {
  // The keys of the weakest letters, weakest first; empty when fewer than
  // six letters and marks have been asked often enough.
  std::string keys = {};
  // The weakest marks among the six (display/mark_keys.h codes), weakest
  // first.
  std::vector<uint8_t> marks = {};
  // How many keys have enough presses, and how many presses at the least
  // would give six of them.
  int keys_ready = 0;
  int presses_needed = 0;
};

// From the figures of the record: the highest error rate first; between
// equal rates the key pressed more often (its rate is the surer), then the
// letter of the lower display code, the letters before the marks.
WeakKeyChoice choose_weak_keys(const std::vector<platform::KeyFigures>& figures);

// The key that types a Hebrew letter's display code (128 to 154), or 0.
char letter_key_of(int code);

}  // namespace lessons

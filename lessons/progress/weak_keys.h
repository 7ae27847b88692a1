// SPDX-License-Identifier: GPL-2.0-or-later
// Which letters the learner misses most: the six letter keys with the
// highest error rate among those pressed often enough to tell.
#pragma once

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
  // six letters have been pressed often enough.
  std::string keys = {};
  // How many keys have enough presses, and how many presses at the least
  // would give six of them.
  int keys_ready = 0;
  int presses_needed = 0;
};

// From the figures of the record: the highest error rate first; between
// equal rates the key pressed more often (its rate is the surer), then the
// letter of the lower display code.
WeakKeyChoice choose_weak_keys(const std::vector<platform::KeyFigures>& figures);

// The key that types a Hebrew letter's display code (128 to 154), or 0.
char letter_key_of(int code);

}  // namespace lessons

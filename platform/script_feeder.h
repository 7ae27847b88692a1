// SPDX-License-Identifier: GPL-2.0-or-later
// Feeds a key script to the keyboard checks, as a person types: after the
// program has read a key, the next one is withheld from the first check and
// delivered at the following one, so a loop that discards type-ahead never
// eats a scripted key. The same holds for the first key after a wait.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/key_script.h"

namespace platform {

class ScriptFeeder {
 public:
  using ShotWriter = std::function<void(const std::string& path)>;
  ScriptFeeder(std::vector<ScriptItem> items, ShotWriter write_shot);

  // One key check at the clock reading now_ms. Runs the shots that are due;
  // returns true (and the key) when a key is delivered at this check.
  bool check(int64_t now_ms, KeyEvent* key);
  // Takes the key that the last check delivered.
  KeyEvent take(int64_t now_ms);
  bool exhausted() const { return next_ >= items_.size(); }
  // The clock reading of the last key taken or of the end of the script.
  int64_t idle_since() const { return idle_since_; }

 private:
  std::vector<ScriptItem> items_;
  ShotWriter write_shot_;
  size_t next_ = 0;
  bool withhold_ = true;  // nothing is delivered at the program's very first check
  bool waiting_ = false;
  int64_t wait_until_ = 0;
  int64_t idle_since_ = 0;
};

}  // namespace platform

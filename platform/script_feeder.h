// SPDX-License-Identifier: GPL-2.0-or-later
// Feeds a key script to the keyboard checks, as a person types: after the
// program has read a key, the next one is withheld from at least one check
// and until a few milliseconds of the program's clock have passed (an empty
// check lets one pass), so loops that discard type-ahead, even several in a
// row as when a dialog opens after a menu, never eat a scripted key. The same
// holds for the first key of the script and the first key after a wait.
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
  // True once after a check has reached a close item: the window is to be
  // closed now, as if by its close button.
  bool take_close();
  // Takes the key that the last check delivered.
  KeyEvent take(int64_t now_ms);
  bool exhausted() const { return next_ >= items_.size(); }
  // Whether the script holds AltGr down, as of the last check.
  bool altgr_held() const { return altgr_held_; }
  // The clock reading of the last key taken or of the end of the script.
  int64_t idle_since() const { return idle_since_; }

 private:
  std::vector<ScriptItem> items_;
  ShotWriter write_shot_;
  size_t next_ = 0;
  // When the next key may be delivered, and whether a check has passed since.
  static constexpr int64_t kTypingGapMs = 8;
  void hold_next_key(int64_t now_ms);
  int64_t release_at_ms_ = kTypingGapMs;
  bool withheld_once_ = false;
  bool waiting_ = false;
  bool close_due_ = false;
  bool altgr_held_ = false;
  int64_t wait_until_ = 0;
  int64_t idle_since_ = 0;
};

}  // namespace platform

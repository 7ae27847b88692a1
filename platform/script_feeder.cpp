// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/script_feeder.h"

#include <utility>

namespace platform {

// Walks the script with one cursor, next_. check() performs the shots, waits and closes it meets
// and stops at a key, which stays in place until take() removes it. A key or close passes only
// after one check has been refused since the last hold and the clock has reached release_at_ms_.
ScriptFeeder::ScriptFeeder(std::vector<ScriptItem> items, ShotWriter write_shot)
    : items_(std::move(items)), write_shot_(std::move(write_shot)) {}

bool ScriptFeeder::check(int64_t now_ms, KeyEvent* key) {
  while (next_ < items_.size()) {
    const ScriptItem& item = items_[next_];
    if (item.kind == ScriptItem::Kind::kShot || item.kind == ScriptItem::Kind::kHoldAltGr) {
      if (item.kind == ScriptItem::Kind::kShot) write_shot_(item.path);
      if (item.kind == ScriptItem::Kind::kHoldAltGr) altgr_held_ = item.held;
      ++next_;
      if (next_ == items_.size()) idle_since_ = now_ms;
    } else if (item.kind == ScriptItem::Kind::kClose) {
      // The close comes like a key: after the typing gap, and only once the
      // program has looked for keys again.
      if (!withheld_once_ || now_ms < release_at_ms_) {
        withheld_once_ = true;
        return false;
      }
      close_due_ = true;
      ++next_;
      hold_next_key(now_ms);
      if (next_ == items_.size()) idle_since_ = now_ms;
      return false;
    } else if (item.kind == ScriptItem::Kind::kWait) {
      if (!waiting_) {
        waiting_ = true;
        wait_until_ = now_ms + item.wait_ms;
      }
      if (now_ms < wait_until_) return false;
      waiting_ = false;
      hold_next_key(now_ms);
      ++next_;
      if (next_ == items_.size()) idle_since_ = now_ms;
    } else {
      break;
    }
  }
  if (next_ >= items_.size()) {
    return false;
  }
  if (!withheld_once_ || now_ms < release_at_ms_) {
    withheld_once_ = true;
    return false;
  }
  if (key) *key = items_[next_].key;
  return true;
}

void ScriptFeeder::hold_next_key(int64_t now_ms) {
  release_at_ms_ = now_ms + kTypingGapMs;
  withheld_once_ = false;
}

bool ScriptFeeder::take_close() {
  const bool due = close_due_;
  close_due_ = false;
  return due;
}

KeyEvent ScriptFeeder::take(int64_t now_ms) {
  KeyEvent key;
  if (next_ < items_.size() && items_[next_].kind == ScriptItem::Kind::kKey) {
    key = items_[next_].key;
    ++next_;
  }
  hold_next_key(now_ms);
  idle_since_ = now_ms;
  return key;
}

}  // namespace platform

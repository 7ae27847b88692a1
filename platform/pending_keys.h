// SPDX-License-Identifier: GPL-2.0-or-later
// The keys typed but not yet read, oldest first. Like the PC's keyboard
// buffer it holds only a few; keys typed into a full buffer are lost.
#pragma once

#include <array>
#include <cstddef>

#include "platform/platform.h"

namespace platform {

class PendingKeys {
 public:
  static constexpr size_t kCapacity = 15;

  bool empty() const { return count_ == 0; }
  size_t size() const { return count_; }
  // False (and the key dropped) when the buffer is full.
  bool push(const KeyEvent& key) {
    if (count_ == kCapacity) return false;
    keys_[(first_ + count_) % kCapacity] = key;
    ++count_;
    return true;
  }
  const KeyEvent& front() const { return keys_[first_]; }
  KeyEvent pop() {
    if (count_ == 0) return {};
    const KeyEvent key = keys_[first_];
    first_ = (first_ + 1) % kCapacity;
    --count_;
    return key;
  }

 private:
  std::array<KeyEvent, kCapacity> keys_{};
  size_t first_ = 0;
  size_t count_ = 0;
};

}  // namespace platform

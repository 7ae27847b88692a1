// SPDX-License-Identifier: GPL-2.0-or-later
// A small random generator of the course's own, so that a line depends on
// its seed alone.
#pragma once

#include <cstdint>

namespace lessons {

class WordRandom {
 public:
  explicit WordRandom(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // From 0 up to but not including 1.
  double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  // From 0 up to but not including n, which must be above 0.
  int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }

 private:
  uint64_t state_;
};

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
// The PC speaker's sound: a square wave of a given frequency as 16-bit
// samples, produced buffer by buffer with the phase carried over.
#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

class SquareWave {
 public:
  void set_sample_rate(int sample_rate_hz) { sample_rate_hz_ = sample_rate_hz; }
  // 0 (or a frequency the sample rate cannot carry) is silence. May be
  // called while another thread fills.
  void set_frequency(int frequency_hz) {
    frequency_hz_.store(frequency_hz, std::memory_order_relaxed);
  }
  void fill(int16_t* samples, int count);

 private:
  int sample_rate_hz_ = 44100;
  std::atomic<int> frequency_hz_{0};
  double phase_ = 0.0;  // in periods, 0 to 1
};

}  // namespace platform

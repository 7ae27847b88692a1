// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/square_wave.h"

namespace platform {
namespace {

// A quarter of full scale: a clear beep that does not blare.
constexpr int16_t kAmplitude = 8192;

}  // namespace

void SquareWave::fill(int16_t* samples, int count) {
  const int frequency_hz = frequency_hz_.load(std::memory_order_relaxed);
  // Frequencies the sample rate cannot carry give silence rather than noise.
  if (frequency_hz <= 0 || frequency_hz >= sample_rate_hz_ / 2) {
    for (int i = 0; i < count; ++i) samples[i] = 0;
    return;
  }
  const double step = static_cast<double>(frequency_hz) / sample_rate_hz_;
  for (int i = 0; i < count; ++i) {
    samples[i] = phase_ < 0.5 ? kAmplitude : static_cast<int16_t>(-kAmplitude);
    phase_ += step;
    if (phase_ >= 1.0) phase_ -= 1.0;
  }
}

}  // namespace platform

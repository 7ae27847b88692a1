// SPDX-License-Identifier: GPL-2.0-or-later
// The speaker's square wave, filled buffer by buffer without a device.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/square_wave.h"

namespace {

// The number of times the wave turns from low to high.
int rising_edges(const std::vector<int16_t>& samples) {
  int edges = 0;
  for (size_t i = 1; i < samples.size(); ++i) edges += samples[i - 1] < 0 && samples[i] > 0;
  return edges;
}

TEST(SquareWave, HasTheToneFrequencyAcrossBuffers) {
  platform::SquareWave wave;
  wave.set_sample_rate(48000);
  wave.set_frequency(440);
  // One second in buffers of an odd size: the phase must carry over.
  std::vector<int16_t> second;
  for (int filled = 0; filled < 48000; filled += 700) {
    std::vector<int16_t> buffer(std::min(700, 48000 - filled));
    wave.fill(buffer.data(), static_cast<int>(buffer.size()));
    second.insert(second.end(), buffer.begin(), buffer.end());
  }
  EXPECT_NEAR(rising_edges(second), 440, 1);
  int high = 0;
  for (int16_t s : second) high += s > 0;
  EXPECT_NEAR(high, 24000, 200) << "half of each period high";
}

TEST(SquareWave, SilentWhenOffOrOutOfRange) {
  platform::SquareWave wave;
  wave.set_sample_rate(44100);
  for (int frequency_hz : {0, -5, 22050, 1193180}) {
    wave.set_frequency(frequency_hz);
    std::vector<int16_t> buffer(512, 77);
    wave.fill(buffer.data(), 512);
    for (int16_t s : buffer) ASSERT_EQ(s, 0) << frequency_hz << " Hz";
  }
  wave.set_frequency(1000);
  wave.set_frequency(0);
  std::vector<int16_t> buffer(512, 77);
  wave.fill(buffer.data(), 512);
  for (int16_t s : buffer) ASSERT_EQ(s, 0) << "after the tone is off";
}

}  // namespace

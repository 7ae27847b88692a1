// SPDX-License-Identifier: GPL-2.0-or-later
// The PC speaker as a square wave through SDL audio. The audio device is
// opened at the first tone; without one the speaker is silent, never an error.
#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

class SquareWaveTone {
 public:
  SquareWaveTone() = default;
  SquareWaveTone(const SquareWaveTone&) = delete;
  SquareWaveTone& operator=(const SquareWaveTone&) = delete;
  ~SquareWaveTone() { close(); }

  void start(int frequency_hz);
  void stop();
  // Closes the audio device (the next tone opens it again).
  void close();

  // Fills an audio buffer of 16-bit mono samples with the wave at the tone's
  // frequency, or with silence; the phase carries over between buffers.
  void fill(int16_t* samples, int count);
  void set_sample_rate(int sample_rate_hz) { sample_rate_hz_ = sample_rate_hz; }

 private:
  bool open_device();

  uint32_t device_ = 0;
  bool unavailable_ = false;  // opening failed once: stay silent
  bool audio_started_ = false;
  int sample_rate_hz_ = 44100;
  std::atomic<int> frequency_hz_{0};
  double phase_ = 0.0;  // in periods, 0 to 1; touched only while filling
};

}  // namespace platform

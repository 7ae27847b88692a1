// SPDX-License-Identifier: GPL-2.0-or-later
// The PC speaker through SDL audio. The audio device is opened at the first
// tone; without one the speaker is silent, never an error.
#pragma once

#include <cstdint>
#include <string>

#include "platform/square_wave.h"

namespace platform {

class SdlTone {
 public:
  SdlTone() = default;
  SdlTone(const SdlTone&) = delete;
  SdlTone& operator=(const SdlTone&) = delete;
  ~SdlTone() { close(); }

  // With verbose set, standard error says once that there is no sound device.
  void set_verbose(bool verbose) { verbose_ = verbose; }
  void start(int frequency_hz);
  void stop();
  // Closes the audio device (the next tone opens it again).
  void close();
  // Called as the program's clock goes on: a device left silent for a while
  // is closed, since an open one wakes its thread many times a second even
  // while it plays nothing. The next tone opens it again.
  static constexpr int64_t kCloseAfterSilentMs = 2000;
  void rest(int64_t now_ms);

 private:
  bool open_device();
  void note_silence();
  static void fill_from_device(void* tone, uint8_t* stream, int length_bytes);

  SquareWave wave_;
  uint32_t device_ = 0;
  bool unavailable_ = false;  // opening failed once: stay silent
  bool audio_started_ = false;
  bool sounding_ = false;
  int64_t silent_since_ms_ = -1;  // the first rest after the tone stopped
  bool verbose_ = false;
  std::string silence_note_;  // said once, after standard error is back
};

}  // namespace platform

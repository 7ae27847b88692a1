// SPDX-License-Identifier: GPL-2.0-or-later
// A speaker tone that lasts as long as its scope, so an Esc that unwinds a
// lesson in the middle of a beep never leaves the speaker sounding.
#pragma once

#include "platform/platform.h"

namespace lessons {

class SpeakerTone {
 public:
  SpeakerTone() = default;
  explicit SpeakerTone(int frequency_hz) { start(frequency_hz); }
  ~SpeakerTone() { stop(); }
  SpeakerTone(const SpeakerTone&) = delete;
  SpeakerTone& operator=(const SpeakerTone&) = delete;

  void start(int frequency_hz) {
    platform::tone_on(frequency_hz);
    sounding_ = true;
  }
  void stop() {
    if (!sounding_) return;
    platform::tone_off();
    sounding_ = false;
  }
  bool sounding() const { return sounding_; }

 private:
  bool sounding_ = false;
};

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sdl_tone.h"

#include <SDL.h>

#include <string>

#include "platform/platform.h"
#include "platform/quiet_stderr.h"

namespace platform {

void SdlTone::fill_from_device(void* tone, uint8_t* stream, int length_bytes) {
  static_cast<SdlTone*>(tone)->wave_.fill(reinterpret_cast<int16_t*>(stream),
                                          length_bytes / static_cast<int>(sizeof(int16_t)));
}

void SdlTone::note_silence() {
  if (verbose_) silence_note_ = std::string("no sound device (") + SDL_GetError() + ")";
}

bool SdlTone::open_device() {
  if (device_ != 0) return true;
  if (unavailable_) return false;
  // Without a sound device the sound system's libraries print errors of
  // their own; the program stays silent instead (a note with --verbose).
  QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    unavailable_ = true;
    note_silence();
    return false;
  }
  audio_started_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;  // about 12 ms: a beep starts and stops promptly
  wanted.callback = fill_from_device;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    note_silence();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_started_ = false;
    unavailable_ = true;
    return false;
  }
  wave_.set_sample_rate(got.freq);
  return true;
}

void SdlTone::start(int frequency_hz) {
  sounding_ = frequency_hz > 0;
  silent_since_ms_ = -1;
  wave_.set_frequency(frequency_hz);
  if (open_device()) {
    SDL_PauseAudioDevice(device_, 0);
  } else if (!silence_note_.empty()) {
    write_stderr("kaviron: " + silence_note_ + "; the program stays silent\n");
    silence_note_.clear();
  }
}

void SdlTone::stop() {
  sounding_ = false;
  wave_.set_frequency(0);
  // A paused device costs nothing while the program waits.
  if (device_ != 0) SDL_PauseAudioDevice(device_, 1);
}

void SdlTone::rest(int64_t now_ms) {
  if (device_ == 0 || sounding_) return;
  if (silent_since_ms_ < 0) silent_since_ms_ = now_ms;
  if (now_ms - silent_since_ms_ < kCloseAfterSilentMs) return;
  // The audio subsystem stays: opening a device again is quick.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  silent_since_ms_ = -1;
}

void SdlTone::close() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
  if (audio_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audio_started_ = false;
}

}  // namespace platform

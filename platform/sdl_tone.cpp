// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sdl_tone.h"

#include <SDL.h>

namespace platform {
namespace {

// A quarter of full scale: a clear beep that does not blare.
constexpr int16_t kAmplitude = 8192;

void fill_from_device(void* tone, Uint8* stream, int length_bytes) {
  static_cast<SquareWaveTone*>(tone)->fill(reinterpret_cast<int16_t*>(stream),
                                           length_bytes / static_cast<int>(sizeof(int16_t)));
}

}  // namespace

void SquareWaveTone::fill(int16_t* samples, int count) {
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

bool SquareWaveTone::open_device() {
  if (device_ != 0) return true;
  if (unavailable_) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    unavailable_ = true;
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
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_started_ = false;
    unavailable_ = true;
    return false;
  }
  sample_rate_hz_ = got.freq;
  return true;
}

void SquareWaveTone::start(int frequency_hz) {
  frequency_hz_.store(frequency_hz, std::memory_order_relaxed);
  if (open_device()) SDL_PauseAudioDevice(device_, 0);
}

void SquareWaveTone::stop() {
  frequency_hz_.store(0, std::memory_order_relaxed);
  // A paused device costs nothing while the program waits.
  if (device_ != 0) SDL_PauseAudioDevice(device_, 1);
}

void SquareWaveTone::close() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
  if (audio_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audio_started_ = false;
}

}  // namespace platform

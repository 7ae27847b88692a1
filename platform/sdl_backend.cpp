// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <thread>

#include "platform/pc_keys.h"
#include "platform/png_writer.h"
#include "platform/sdl_key_translation.h"

namespace platform {
namespace {

constexpr KeyEvent kEscKey{27, kScanEsc, 0};

}  // namespace

SdlBackend::SdlBackend(const Options& options, std::vector<ScriptItem> script)
    : scale_(options.scale),
      fullscreen_(options.fullscreen),
      shot_at_exit_(options.shot_at_exit),
      feeder_(std::move(script), [this](const std::string& path) { write_shot(path); }),
      start_(std::chrono::steady_clock::now()) {}

SdlBackend::~SdlBackend() {
  tone_.close();
  window_.close();
  SDL_Quit();
}

bool SdlBackend::open_display(Frame& frame) {
  frame_ = &frame;
  if (!window_.open(scale_, fullscreen_)) {
    SDL_Quit();
    return false;
  }
  shown_once_ = false;
  return true;
}

void SdlBackend::close_display() {
  window_.close();
}

void SdlBackend::present(const Frame& frame) {
  if (!window_.is_open()) return;
  const bool changed = !shown_once_ || frame.generation != shown_generation_;
  if (!changed && !redraw_needed_) return;
  const int64_t now = now_ms();
  if (!redraw_needed_ && shown_once_ && now - last_present_ms_ < kPresentIntervalMs) return;
  window_.show(frame, redraw_needed_);
  shown_generation_ = frame.generation;
  shown_once_ = true;
  redraw_needed_ = false;
  last_present_ms_ = now;
  last_present_time_ = std::chrono::steady_clock::now();
}

bool SdlBackend::key_waiting(KeyEvent* peeked) {
  if (quit_sent_) {
    // The window is gone: whatever still waits for a key is answered with Esc.
    if (peeked) *peeked = kEscKey;
    return true;
  }
  if (!feeder_.exhausted()) {
    script_key_waiting_ = feeder_.check(now_ms(), peeked);
    if (feeder_.take_close()) {
      // A close item of the script closes the window as its button does.
      script_key_waiting_ = false;
      close_requested_ = true;
      quit_if_closed();
    }
    if (script_key_waiting_) return true;
  }
  if (keys_.empty()) {
    handle_events(key_wait_ms());
    quit_if_closed();
    if (frame_ && redraw_needed_) present(*frame_);
  }
  if (keys_.empty()) return false;
  if (peeked) *peeked = keys_.front();
  return true;
}

int SdlBackend::key_wait_ms() {
  const int64_t now = now_ms();
  if (!frame_ || frame_->generation != seen_generation_) {
    if (frame_) seen_generation_ = frame_->generation;
    last_activity_ms_ = now;
  }
  return now - last_activity_ms_ >= kIdleAfterMs ? kIdleKeyWaitMs : kKeyWaitMs;
}

KeyEvent SdlBackend::take_key() {
  if (quit_sent_) return kEscKey;
  if (script_key_waiting_) {
    script_key_waiting_ = false;
    return feeder_.take(now_ms());
  }
  return keys_.pop();
}

void SdlBackend::resume_after_quit() {
  quit_sent_ = false;
  close_requested_ = false;
}

int64_t SdlBackend::now_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               start_)
      .count();
}

void SdlBackend::delay_ms(int ms) {
  const int64_t deadline = now_ms() + ms;
  for (;;) {
    if (frame_) present(*frame_);
    const int64_t now = now_ms();
    if (now >= deadline) return;
    int64_t wait = deadline - now;
    // Wake in time to show a change that is waiting for its turn.
    if (frame_ && shown_once_ && frame_->generation != shown_generation_) {
      wait = std::clamp<int64_t>(last_present_ms_ + kPresentIntervalMs - now, 1, wait);
    }
    handle_events(static_cast<int>(wait));
    quit_if_closed();
  }
}

void SdlBackend::handle_events(int wait_ms) {
  if (!window_.is_open()) {
    if (wait_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait_ms));
    return;
  }
  // One wait reads the window system's input (blocking on it, never a busy
  // loop, until an event comes or the time is up); the events it brought are
  // then taken from SDL's queue without reading the input again.
  SDL_Event event;
  if (!SDL_WaitEventTimeout(&event, wait_ms)) return;
  handle_event(event);
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    handle_event(event);
  }
}

void SdlBackend::handle_event(const SDL_Event& event) {
  last_activity_ms_ = now_ms();
  switch (event.type) {
    case SDL_QUIT:
      close_requested_ = true;
      break;
    case SDL_KEYDOWN: {
      // F11 belongs to the window: it toggles full screen and is not a key
      // the program sees.
      if (event.key.keysym.scancode == SDL_SCANCODE_F11) {
        if (!event.key.repeat) window_.toggle_fullscreen();
        redraw_needed_ = true;
        break;
      }
      KeyEvent key;
      // While a key script runs, it alone types.
      if (feeder_.exhausted() &&
          translate_sdl_key(event.key.keysym.scancode, event.key.keysym.mod, key)) {
        keys_.push(key);
      }
      break;
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          redraw_needed_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      redraw_needed_ = true;
      break;
    default:
      break;
  }
}

void SdlBackend::quit_if_closed() {
  if (!close_requested_ || quit_sent_) return;
  quit_sent_ = true;
  tone_.stop();
  throw QuitRequest{0};
}

void SdlBackend::tone_on(int frequency_hz) {
  tone_.start(frequency_hz);
}

void SdlBackend::tone_off() {
  tone_.stop();
}

void SdlBackend::write_shot(const std::string& path) {
  if (frame_) write_frame_png(*frame_, path);
}

void SdlBackend::finish(const Frame& frame) {
  std::string error;
  if (!shot_at_exit_.empty() && !write_frame_png(frame, shot_at_exit_, &error)) {
    write_stderr("kaviron: " + error + "\n");
  }
  tone_.close();
  window_.close();
}

std::unique_ptr<Backend> make_sdl_backend(const Options& options, std::string& error) {
  std::vector<ScriptItem> items;
  if (!load_key_script(options.key_script, items, error)) return nullptr;
  return std::make_unique<SdlBackend>(options, std::move(items));
}

}  // namespace platform

// SPDX-License-Identifier: GPL-2.0-or-later
// The window backend: the screen in a real window, keys from the keyboard
// (after those of a key script, if one was given), the real clock and the
// speaker as a square wave.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/key_script.h"
#include "platform/pending_keys.h"
#include "platform/script_feeder.h"
#include "platform/sdl_tone.h"
#include "platform/sdl_window.h"

union SDL_Event;

namespace platform {

// Changes drawn in quick succession are shown at most this often, so a loop
// that draws every millisecond is not slowed by presents, and any change
// reaches the window well within one display frame (16 ms).
constexpr int kPresentIntervalMs = 8;

// A key check that finds no key waits this long for the keyboard, so a loop
// that draws a step between key checks runs a step a millisecond.
constexpr int kKeyWaitMs = 1;
// When nothing has been drawn and no input has come for a while, the program
// is waiting for the learner: a check then waits up to this long, so the
// idle program leaves the processor alone. A key wakes the wait at once.
constexpr int kIdleAfterMs = 100;
constexpr int kIdleKeyWaitMs = 16;

class SdlBackend final : public Backend {
 public:
  SdlBackend(const Options& options, std::vector<ScriptItem> script);
  ~SdlBackend() override;

  bool open_display(Frame& frame) override;
  void close_display() override;
  void present(const Frame& frame) override;
  bool key_waiting(KeyEvent* peeked) override;
  KeyEvent take_key() override;
  void resume_after_quit() override;
  int64_t now_ms() override;
  void delay_ms(int ms) override;
  void tone_on(int frequency_hz) override;
  void tone_off() override;
  void finish(const Frame& frame) override;

  // The generation of the frame the window shows now, and when it was shown.
  uint32_t shown_generation() const { return shown_generation_; }
  std::chrono::steady_clock::time_point last_present_time() const { return last_present_time_; }
  const SdlWindow& window() const { return window_; }

 private:
  // Handles the events that are waiting; with wait_ms above 0 first waits up
  // to that long for one to come.
  void handle_events(int wait_ms);
  void handle_event(const SDL_Event& event);
  // Ends the program's run the first time the window has been closed.
  void quit_if_closed();
  // How long a key check that finds nothing waits for input.
  int key_wait_ms();
  void write_shot(const std::string& path);

  int scale_;
  bool fullscreen_;
  std::string shot_at_exit_;
  ScriptFeeder feeder_;
  bool script_key_waiting_ = false;
  PendingKeys keys_;
  SdlWindow window_;
  SdlTone tone_;
  const Frame* frame_ = nullptr;
  std::chrono::steady_clock::time_point start_;
  uint32_t shown_generation_ = 0;
  bool shown_once_ = false;
  bool redraw_needed_ = false;  // the window lost its picture (exposed, resized)
  int64_t last_present_ms_ = 0;
  std::chrono::steady_clock::time_point last_present_time_;
  uint32_t seen_generation_ = 0;
  int64_t last_activity_ms_ = 0;
  bool close_requested_ = false;
  bool quit_sent_ = false;
};

}  // namespace platform

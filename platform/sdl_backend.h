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
#include "platform/wake_schedule.h"

union SDL_Event;

namespace platform {

// Changes drawn in quick succession are shown at most this often, so a loop
// that draws every millisecond is not slowed by presents, and any change
// reaches the window well within one display frame (16 ms).
constexpr int kPresentIntervalMs = 8;

// While a key script types, a wait for input lasts this long, so the
// script's keys and waits keep the pace of the program's clock. Otherwise
// the wake schedule says how long a wait sleeps; a key or a window event
// wakes it at once.
constexpr int kScriptKeyWaitMs = 1;

class SdlBackend final : public Backend {
 public:
  SdlBackend(const Options& options, std::vector<ScriptItem> script);
  ~SdlBackend() override;

  bool open_display(Frame& frame) override;
  void close_display() override;
  void present(const Frame& frame) override;
  bool key_waiting(KeyEvent* peeked) override;
  KeyEvent take_key() override;
  bool altgr_held() const override;
  void resume_after_quit() override;
  int64_t now_ms() override;
  void delay_ms(int ms) override;
  void wait_for_input() override;
  void delay_until_key_ms(int ms) override;
  void tone_on(int frequency_hz) override;
  void tone_off() override;
  void finish(const Frame& frame) override;
  void set_key_wait_end(int64_t end_ms) override { wake_.set_key_wait_end(end_ms); }
  void set_wake_at(int64_t due_ms) override { wake_.set_wake_at(due_ms); }
  void set_settle_delay(int ms) override { wake_.set_settle_delay(ms); }

  // The generation of the frame the window shows now, and when it was shown.
  uint32_t shown_generation() const { return shown_generation_; }
  std::chrono::steady_clock::time_point last_present_time() const { return last_present_time_; }
  const SdlWindow& window() const { return window_; }

 private:
  // Handles the events that are waiting; with wait_ms above 0 first waits up
  // to that long for one to come.
  void handle_events(int wait_ms);
  // Reads the window system's input and handles what came; true when
  // anything did.
  bool take_events();
  // Whether events may wait to be handled; false only when the connection
  // has nothing to read and nothing else talked to the window system since
  // the last look.
  bool input_may_wait();
  void handle_event(const SDL_Event& event);
  // Ends the program's run the first time the window has been closed.
  void quit_if_closed();
  // Shows the frame if it changed; at_once: even within the present interval.
  void present(const Frame& frame, bool at_once);
  // How long a wait for input sleeps.
  int idle_ms();
  // Handles events until the deadline; with until_key, ends when a key or
  // a request to end the program comes.
  void sleep_until(int64_t deadline, bool until_key);
  // When a change held back by the present interval must go out, or
  // WakeSchedule::kNone.
  int64_t present_due() const;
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
  bool redraw_needed_ = false;       // the window lost its picture (exposed, resized)
  bool key_answer_pending_ = false;  // a key was taken since the last present
  int64_t last_present_ms_ = 0;
  std::chrono::steady_clock::time_point last_present_time_;
  uint32_t seen_generation_ = 0;
  WakeSchedule wake_;
  int input_fd_ = -1;           // the window system's connection, when it can be waited on
  bool window_traffic_ = true;  // the window system was spoken to since the last look
  bool close_requested_ = false;
  bool right_alt_down_ = false;  // the right Alt key, by its place: AltGr
  bool quit_sent_ = false;
};

}  // namespace platform

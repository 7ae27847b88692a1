// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <thread>

#include "platform/pc_keys.h"
#include "platform/png_writer.h"
#include "platform/sdl_input_wait.h"
#include "platform/sdl_key_translation.h"
#include "platform/shutdown_signals.h"

namespace platform {
namespace {

constexpr KeyEvent kEscKey{27, kScanEsc, 0};

}  // namespace

SdlBackend::SdlBackend(const Options& options, std::vector<ScriptItem> script)
    : scale_(options.scale),
      fullscreen_(options.fullscreen),
      shot_at_exit_(options.shot_at_exit),
      feeder_(std::move(script), [this](const std::string& path) { write_shot(path); }),
      start_(std::chrono::steady_clock::now()) {
  tone_.set_verbose(options.verbose);
}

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
  input_fd_ = window_input_fd(window_.sdl_window());
  return true;
}

void SdlBackend::close_display() {
  window_.close();
  input_fd_ = -1;
}

void SdlBackend::present(const Frame& frame) {
  present(frame, false);
}

void SdlBackend::present(const Frame& frame, bool at_once) {
  if (!window_.is_open()) return;
  const bool changed = !shown_once_ || frame.generation != shown_generation_;
  if (!changed && !redraw_needed_) return;
  const int64_t now = now_ms();
  // Changes drawn in quick succession go out at most once an interval; the
  // answer to a key, and whatever is drawn when the program goes to wait, go
  // out at once.
  const bool held_back = shown_once_ && !redraw_needed_ && !at_once && !key_answer_pending_ &&
                         now - last_present_ms_ < kPresentIntervalMs;
  if (held_back) return;
  window_.show(frame, redraw_needed_);
  window_traffic_ = true;
  shown_generation_ = frame.generation;
  shown_once_ = true;
  redraw_needed_ = false;
  key_answer_pending_ = false;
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
    // A look at what came, without waiting for more.
    handle_events(0);
    quit_if_closed();
    tone_.rest(now_ms());
    if (frame_ && redraw_needed_) present(*frame_);
  }
  if (keys_.empty()) return false;
  if (peeked) *peeked = keys_.front();
  return true;
}

void SdlBackend::wait_for_input() {
  if (quit_sent_ || script_key_waiting_ || !keys_.empty() || shutdown_requested()) return;
  const int ms = idle_ms();
  // A pause longer than a drawn step: the program has settled, so what it
  // drew is shown now rather than after the present interval.
  if (frame_) present(*frame_, ms > WakeSchedule::kDrawnStepMs);
  handle_events(ms);
  quit_if_closed();
  tone_.rest(now_ms());
  if (frame_ && redraw_needed_) present(*frame_);
}

int SdlBackend::idle_ms() {
  if (!feeder_.exhausted()) return kScriptKeyWaitMs;
  const bool drawn = frame_ && frame_->generation != seen_generation_;
  if (frame_) seen_generation_ = frame_->generation;
  return static_cast<int>(wake_.check_sleep(now_ms(), drawn, present_due()));
}

int64_t SdlBackend::present_due() const {
  if (!frame_ || !window_.is_open() || !shown_once_ || frame_->generation == shown_generation_) {
    return WakeSchedule::kNone;
  }
  return last_present_ms_ + kPresentIntervalMs;
}

KeyEvent SdlBackend::take_key() {
  wake_.note_input();
  key_answer_pending_ = true;
  if (quit_sent_) return kEscKey;
  if (script_key_waiting_) {
    script_key_waiting_ = false;
    return feeder_.take(now_ms());
  }
  return keys_.pop();
}

bool SdlBackend::altgr_held() const {
  return feeder_.exhausted() ? right_alt_down_ : feeder_.altgr_held();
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
  wake_.note_delay();
  int64_t deadline = now_ms() + ms;
  // No delay lasts past the end of a wait for a key that the program is in.
  if (wake_.key_wait_end() != WakeSchedule::kNone) {
    deadline = std::min(deadline, wake_.key_wait_end());
  }
  sleep_until(deadline, false);
}

void SdlBackend::delay_until_key_ms(int ms) {
  // While a script types, its keys come only at checks, as on the virtual
  // clock: the delay is an ordinary one.
  if (!feeder_.exhausted()) return delay_ms(ms);
  wake_.note_delay();
  if (quit_sent_ || !keys_.empty()) return;
  // In a wait for a key, the steps it is made of are slept through at once:
  // the first sleeps to the wait's end and the others find it past.
  const int64_t end = wake_.key_wait_end();
  sleep_until(end != WakeSchedule::kNone ? end : now_ms() + ms, true);
}

void SdlBackend::sleep_until(int64_t deadline, bool until_key) {
  // AltGr going down or up ends a delay that a key ends, as a key does: the
  // keyboard picture shows it at the next check.
  const bool right_alt_at_start = right_alt_down_;
  for (bool first = true;; first = false) {
    if (frame_) present(*frame_, first);
    if (until_key &&
        (!keys_.empty() || shutdown_requested() || right_alt_down_ != right_alt_at_start)) {
      return;
    }
    const int64_t now = now_ms();
    if (now >= deadline) return;
    int64_t wait = deadline - now;
    // Wake in time to show a change that is waiting for its turn.
    const int64_t due = present_due();
    if (due != WakeSchedule::kNone) wait = std::clamp<int64_t>(due - now, 1, wait);
    handle_events(static_cast<int>(wait));
    quit_if_closed();
    tone_.rest(now_ms());
  }
}

bool SdlBackend::take_events() {
  SDL_PumpEvents();
  window_traffic_ = false;
  SDL_Event event;
  bool any = false;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    handle_event(event);
    any = true;
  }
  return any;
}

void SdlBackend::handle_events(int wait_ms) {
  if (!window_.is_open()) {
    if (wait_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait_ms));
    return;
  }
  if (input_fd_ >= 0) {
    // What came is handled first; only then may the wait on the connection
    // tell of what comes next. A wake-up that finds nothing to read costs no
    // more than the wait, and a signal ends the wait at once.
    if (input_may_wait() && take_events()) return;
    if (wait_ms > 0 && platform::wait_for_input(input_fd_, wait_ms)) take_events();
    return;
  }
  // Elsewhere SDL's wait reads the window system's input (blocking on it
  // until an event comes or the time is up); the events it brought are then
  // taken from SDL's queue without reading the input again.
  SDL_Event event;
  if (!SDL_WaitEventTimeout(&event, wait_ms)) return;
  handle_event(event);
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    handle_event(event);
  }
}

bool SdlBackend::input_may_wait() {
  // After the program talked to the window system, events may have been
  // read into its library's queue with nothing left on the connection.
  if (input_fd_ < 0 || window_traffic_) return true;
  return input_readable(input_fd_) ||
         SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

void SdlBackend::handle_event(const SDL_Event& event) {
  wake_.note_input();
  switch (event.type) {
    case SDL_QUIT:
      close_requested_ = true;
      break;
    case SDL_KEYUP:
      if (event.key.keysym.scancode == SDL_SCANCODE_RALT) right_alt_down_ = false;
      break;
    case SDL_KEYDOWN: {
      if (event.key.keysym.scancode == SDL_SCANCODE_RALT) right_alt_down_ = true;
      // F11 belongs to the window: it toggles full screen and is not a key
      // the program sees.
      if (event.key.keysym.scancode == SDL_SCANCODE_F11) {
        if (!event.key.repeat) window_.toggle_fullscreen();
        window_traffic_ = true;
        redraw_needed_ = true;
        break;
      }
      KeyEvent key;
      // While a key script runs, it alone types.
      if (feeder_.exhausted() && translate_sdl_key(event.key.keysym.scancode, event.key.keysym.mod,
                                                   right_alt_down_, key)) {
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
        // A key let go while another window has the keyboard sends no event
        // here; one still held when the keyboard comes back is sent again.
        case SDL_WINDOWEVENT_FOCUS_LOST:
          right_alt_down_ = false;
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
  std::string error;
  if (frame_ && !write_frame_png(*frame_, path, &error)) write_stderr("kaviron: " + error + "\n");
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

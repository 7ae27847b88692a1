// SPDX-License-Identifier: GPL-2.0-or-later
#include "toolkit/key_input.h"

#include <utility>
#include <vector>

#include "display/kit.h"
#include "platform/platform.h"
#include "toolkit/clock.h"
#include "toolkit/journal.h"

namespace toolkit {

// Tells the latest AltGr watch of a change of AltGr (a friend of the watch).
void tell_altgr_watch();

namespace {

constexpr int kPlaybackStepMs = 300;
constexpr int kFlashMs = 200;
constexpr int kWaitStepMs = 50;

// Scan codes reported for a key whose character is 255, by the scan code
// seen at the peek (1 to 13); 0 means "no key code".
constexpr uint8_t kSpecialScan[14] = {0,    0x92, 0x52, 0x93, 0x53, 0,    0x48,
                                      0x4B, 0x4D, 0x50, 0x47, 0x4F, 0x49, 0x51};

// The latest AltGr watch made, and the watch that was latest when the
// latest pause began: that pause holds back that watch and those before
// it, not the watch of a screen opened from the dialog (a menu's handler).
struct AltGrWatches {
  AltGrWatch* innermost = nullptr;
  std::vector<AltGrWatch*> paused;
  bool telling = false;
};

struct KeyState {
  int status_function = 0x01;
  bool standard_keyboard_kept = false;
  bool esc_unwinds = false;
  uint8_t last_peeked_scan = 0;
  PeriodicCallback callback = nullptr;
  int32_t callback_interval = 0;
  int32_t callback_last_due = 0;
  AltGrWatches altgr;
};

KeyState& keys() {
  static KeyState k;
  return k;
}

AltGrWatches& altgr_watches() {
  return keys().altgr;
}

// Menus and dialogs show their help texts this long after they were drawn;
// the window backend wakes for them.
constexpr int kHelpDelayMs = 5000;

// The first clock reading at which the periodic callback is due.
int64_t callback_due_ms() {
  const KeyState& k = keys();
  const int32_t ticks_to_go = static_cast<int32_t>(static_cast<uint32_t>(k.callback_last_due) +
                                                   static_cast<uint32_t>(k.callback_interval) + 1u -
                                                   static_cast<uint32_t>(clock_ticks()));
  const int64_t now = platform::now_ms();
  if (ticks_to_go <= 0) return now;
  // The clock's tick count at a reading, as clock_ticks counts it.
  auto ticks_at = [](int64_t ms) {
    return static_cast<int64_t>(static_cast<double>(ms) * kTicksPerSecond / 1000.0);
  };
  const int64_t due_ticks = ticks_at(now) + ticks_to_go;
  int64_t due = static_cast<int64_t>(static_cast<double>(due_ticks) * 1000.0 / kTicksPerSecond);
  while (ticks_at(due) < due_ticks) ++due;
  while (due > now && ticks_at(due - 1) >= due_ticks) --due;
  return due;
}

// Tells the platform that the program waits for a key until a clock
// reading, as long as this lives, so that the delays the wait is made of can
// be slept through at once; the wait it is inside, if any, holds again after.
class KeyWaitEnd {
 public:
  explicit KeyWaitEnd(int64_t end_ms) : outer_(current()) {
    current() = end_ms;
    platform::set_key_wait_end(end_ms);
  }
  ~KeyWaitEnd() {
    current() = outer_;
    platform::set_key_wait_end(outer_);
  }
  KeyWaitEnd(const KeyWaitEnd&) = delete;
  KeyWaitEnd& operator=(const KeyWaitEnd&) = delete;

  // A wait of up to ms in steps of kWaitStepMs ends after its last step.
  static int64_t after_steps_of_wait(int ms) {
    const int steps = (ms + kWaitStepMs - 1) / kWaitStepMs;
    return platform::now_ms() + static_cast<int64_t>(steps) * kWaitStepMs;
  }

 private:
  static int64_t& current() {
    static int64_t end = -1;
    return end;
  }
  int64_t outer_;
};

// Asks the keyboard whether a key waits, as the status service does: the key
// stays where it is. The first empty answer moves to the enhanced service
// unless the standard one is pinned.
bool peek() {
  KeyState& k = keys();
  platform::set_settle_delay(kHelpDelayMs);
  platform::set_wake_at(k.callback ? callback_due_ms() : -1);
  platform::KeyEvent key;
  const bool waiting = platform::key_waiting(&key);
  tell_altgr_watch();
  if (waiting) {
    k.last_peeked_scan = key.scan;
    return true;
  }
  if (k.status_function == 0x01 && !k.standard_keyboard_kept) k.status_function = 0x11;
  return false;
}

// Runs the periodic callback when it is due. The schedule advances by one
// interval per call, so after a late call the next ones come sooner.
bool run_callback_if_due() {
  KeyState& k = keys();
  if (!k.callback) return false;
  const int32_t now = clock_ticks();
  if (static_cast<int32_t>(static_cast<uint32_t>(now) -
                           static_cast<uint32_t>(k.callback_last_due)) <= k.callback_interval) {
    return false;
  }
  k.callback();
  // In 32 bits with wrap-around, like the clock it follows.
  k.callback_last_due = static_cast<int32_t>(static_cast<uint32_t>(k.callback_last_due) +
                                             static_cast<uint32_t>(k.callback_interval));
  return true;
}

// A key waiting on the keyboard itself, whatever the journal holds.
bool keyboard_key_available() {
  if (peek()) return true;
  return run_callback_if_due() && peek();
}

// Takes the waiting key from the keyboard: character and scan code as the
// console read gives them.
Key take_console_key() {
  const platform::KeyEvent key = platform::take_key();
  if (key.character == 0) return {0, key.scan};
  const uint8_t peeked = keys().last_peeked_scan;
  if (key.character == 255 && peeked >= 1 && peeked <= 13) return {0, kSpecialScan[peeked]};
  return {key.character, 0};
}

// Drops the keys typed ahead. While a journal plays back, only the keys really
// waiting on the keyboard are dropped: the journal is neither consumed nor
// waited for. Since playback never drops journal keys, the keys dropped while
// recording are left out of the journal too, so that it plays back as it was
// typed. Only an Esc that unwinds is recorded: in playback the next key read
// meets it and unwinds as well.
void discard_type_ahead() {
  if (playback_open()) {
    while (keyboard_key_available()) take_console_key();
    return;
  }
  while (key_available()) {
    if (read_key().is(kEsc) && keys().esc_unwinds) {
      record_key(kEsc);
      throw EscUnwind{};
    }
  }
}

// Waits up to ms for a key, in steps of kWaitStepMs with a look for a key
// before each.
void wait_steps(int ms) {
  if (ms <= 0) return;
  const int64_t end_ms = KeyWaitEnd::after_steps_of_wait(ms);
  const KeyWaitEnd end(end_ms);
  while (ms > 0 && !key_available()) {
    platform::delay_until_key_ms(kWaitStepMs);
    ms -= kWaitStepMs;
    // Past the wait's end (the window sleeps there at the first step) the
    // steps left would only look for the key: one look does.
    if (ms > 0 && platform::now_ms() >= end_ms) {
      key_available();
      return;
    }
  }
}

}  // namespace

void tell_altgr_watch() {
  AltGrWatches& w = altgr_watches();
  if (!w.innermost || w.telling) return;
  if (!w.paused.empty() && w.paused.back() == w.innermost) return;
  const bool held = platform::altgr_held();
  AltGrWatch& watch = *w.innermost;
  if (held == watch.shown_held_) return;
  w.telling = true;
  watch.shown_held_ = held;
  watch.show_altgr(held);
  w.telling = false;
}

bool altgr_held() {
  return platform::altgr_held();
}

AltGrWatch::AltGrWatch() : outer_(altgr_watches().innermost) {
  altgr_watches().innermost = this;
}

AltGrWatch::~AltGrWatch() {
  // Watches end in the order opposite to their making; one that outlives
  // a later one is taken out of the chain where it stands.
  AltGrWatch** link = &altgr_watches().innermost;
  while (*link && *link != this) link = &(*link)->outer_;
  if (*link) *link = outer_;
}

AltGrWatchPause::AltGrWatchPause() {
  altgr_watches().paused.push_back(altgr_watches().innermost);
}

AltGrWatchPause::~AltGrWatchPause() {
  altgr_watches().paused.pop_back();
}

bool key_available() {
  if (peek() || playback_open()) return true;
  return run_callback_if_due() && peek();
}

Key read_key() {
  while (!keyboard_key_available()) platform::wait_for_input();
  return take_console_key();
}

Key get_key() {
  Key key;
  uint8_t character = 0;
  bool from_journal = false;
  if (playback_open()) {
    platform::delay_ms(kPlaybackStepMs);
    from_journal = read_playback_byte(character);
  }
  if (from_journal) {
    key.character = character;
  } else {
    key = read_key();
  }
  record_key(key.character);
  if (key.is(kEsc) && keys().esc_unwinds) throw EscUnwind{};
  return key;
}

std::optional<Key> wait_key_timed(int ms) {
  discard_type_ahead();
  if (ms == -1) return get_key();
  wait_steps(ms);
  if (key_available()) return get_key();
  return std::nullopt;
}

void pause_for_key(int ms) {
  discard_type_ahead();
  if (ms == -1) {
    get_key();
  } else {
    wait_steps(ms);
  }
  discard_type_ahead();
}

bool wait_steps_for_key(int steps, int step_ms) {
  if (steps <= 0) return false;
  const int64_t end_ms = platform::now_ms() + static_cast<int64_t>(steps) * step_ms;
  const KeyWaitEnd end(end_ms);
  for (int step = 0; step < steps; ++step) {
    if (key_available()) return true;
    platform::delay_until_key_ms(step_ms);
    // In the window the first step sleeps to the wait's end (or a key):
    // the steps left would only look for the key, one after another.
    if (step + 1 < steps && platform::now_ms() >= end_ms) return key_available();
  }
  return false;
}

void error_flash() {
  kit::setbkcolor(4);
  platform::delay_ms(kFlashMs);
  kit::setbkcolor(0);
  while (keyboard_key_available()) read_key();
}

void set_periodic_callback(PeriodicCallback fn, int seconds) {
  KeyState& k = keys();
  k.callback = std::move(fn);
  k.callback_interval = static_cast<int32_t>(static_cast<int16_t>(seconds) * kTicksPerSecond);
  k.callback_last_due = clock_ticks();
}

int keyboard_status_function() {
  return keys().status_function;
}

bool esc_unwind_enabled() {
  return keys().esc_unwinds;
}

EscUnwindScope::EscUnwindScope(bool enabled) : saved_(keys().esc_unwinds) {
  keys().esc_unwinds = enabled;
}

EscUnwindScope::~EscUnwindScope() {
  keys().esc_unwinds = saved_;
}

void keep_standard_keyboard() {
  keys().standard_keyboard_kept = true;
}

void reset_key_input() {
  keys() = KeyState{};
  close_journals();
}

}  // namespace toolkit

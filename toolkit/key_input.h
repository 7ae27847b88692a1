// SPDX-License-Identifier: GPL-2.0-or-later
// Keyboard input on two levels. The direct read (read_key) serves menus,
// prompts and message boxes. The journaled read (get_key) can replay keys
// from a playback journal, writes every key to a record journal, and turns
// Esc into an unwind to the latest Esc landing point when that is enabled;
// lessons, the editor, practice, the game and pauses use it. While the
// program polls for keys a periodic callback can run.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace toolkit {

// PC key codes the program compares. Ordinary keys carry their character and
// scan 0; extended keys carry character 0 and one of these scan codes.
enum KeyChar : uint8_t {
  kCtrlB = 2,
  kCtrlE = 5,
  kBackspace = 8,
  kEnter = 13,
  kCtrlP = 16,
  kCtrlR = 18,
  kCtrlS = 19,
  kCtrlY = 25,
  kEsc = 27,
};
enum KeyScan : uint16_t {
  kAltE = 18,
  kAltU = 22,
  kAltI = 23,
  kAltO = 24,
  kAltA = 30,
  kAltD = 32,
  kAltH = 35,
  kF1 = 59,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kHome = 71,
  kUp = 72,
  kPageUp = 73,
  kLeft = 75,
  kRight = 77,
  kEnd = 79,
  kDown = 80,
  kPageDown = 81,
  kIns = 82,
  kDel = 83,
  kCtrlLeft = 115,
  kCtrlRight = 116,
  kCtrlEnd = 117,
  kCtrlHome = 119,
  kAlt0 = 129,
  kAltEquals = 131,
  // AltGr (the right Alt, the third level of the Israeli standard's layout)
  // with a main-block key that types a character: kAltGrKeys + the key's
  // unshifted US character, so AltGr+E is 229, AltGr+] 221, AltGr+\ 220 and
  // AltGr+- 173. They run from 167 (AltGr with the apostrophe) to 250
  // (AltGr+Z), above every other code here and every code a PC reports (the
  // highest, Alt with the keypad's Enter, is 166). AltGr with Esc, Enter,
  // Back Space, Tab, Space or a key outside the main block comes as without it.
  kAltGrKeys = 128,
};

// One key as the program reads it. An ordinary key has its character and
// scan 0; an extended key has character 0 and its scan code.
struct Key {
  uint8_t character = 0;
  uint16_t scan = 0;

  bool is(uint8_t c) const { return character == c && c != 0; }
  bool is_extended(uint16_t code) const { return character == 0 && scan == code; }
};

// The US key's unshifted character of an AltGr key ('e' for AltGr+E), or 0
// for any other key.
inline char altgr_key_of(const Key& key) {
  if (key.character != 0 || key.scan <= kAltGrKeys + ' ' || key.scan > kAltGrKeys + '~') return 0;
  return static_cast<char>(key.scan - kAltGrKeys);
}

// Thrown by get_key on Esc while Esc unwinds; the code that set up the
// landing point catches it and cleans up. Destructors of everything in
// between run on the way.
struct EscUnwind {};

// Whether Esc unwinds now, rather than being read as a key.
bool esc_unwind_enabled();

// Esc unwinds, or is read as a key, while this lives; the setting before it
// comes back when it goes, however the scope is left.
class EscUnwindScope {
 public:
  explicit EscUnwindScope(bool enabled);
  ~EscUnwindScope();
  EscUnwindScope(const EscUnwindScope&) = delete;
  EscUnwindScope& operator=(const EscUnwindScope&) = delete;

 private:
  bool saved_;
};

// For start-up on an EGA screen without "/AT": the keyboard check stays on
// the standard status service.
void keep_standard_keyboard();

bool key_available();
// The direct read: waits for a key (running the periodic callback) and takes it.
Key read_key();
// The journaled read. A key replayed from the journal carries only its
// character (the journal keeps no scan code), so its scan is 0.
Key get_key();
// Drops the type-ahead, then waits at most ms milliseconds (-1: without
// limit) for a key and reads it with get_key; nothing when none came.
std::optional<Key> wait_key_timed(int ms);
void pause_for_key(int ms);
// Up to `steps` steps of step_ms, looking for a key before each; true as
// soon as a key waits (it is not read). The steps of a blink: the window
// sleeps through them at once and wakes for a key.
bool wait_steps_for_key(int steps, int step_ms);
void error_flash();

using PeriodicCallback = std::function<void()>;
void set_periodic_callback(PeriodicCallback fn, int seconds);

// Whether AltGr (the right Alt) is held down now.
bool altgr_held();

// Something on the screen that shows whether AltGr is held (the keyboard
// picture with the vowel marks of its keys). While one lives, the key
// checks tell the latest made of AltGr going down or up, from inside the
// check, so it answers whatever the program waits for; the first check
// after it was made tells it of AltGr already held.
class AltGrWatch {
 public:
  AltGrWatch();
  virtual ~AltGrWatch();
  AltGrWatch(const AltGrWatch&) = delete;
  AltGrWatch& operator=(const AltGrWatch&) = delete;

  // What the watch shows now: AltGr held or not.
  bool shown_held() const { return shown_held_; }

 protected:
  // What it showed is gone (another screen took its place): the next check
  // tells it again of AltGr held.
  void forget_shown() { shown_held_ = false; }
  // Shows AltGr held or let go; called only when that differs from what
  // is shown.
  virtual void show_altgr(bool held) = 0;

 private:
  friend void tell_altgr_watch();
  AltGrWatch* outer_;
  bool shown_held_ = false;
};

// A menu or dialog over the screen: while this lives the watches made
// before it are not told, so nothing is drawn under the dialog; afterwards
// the watch catches up. A watch made after it (a screen a menu item opens)
// is told as ever.
class AltGrWatchPause {
 public:
  AltGrWatchPause();
  ~AltGrWatchPause();
  AltGrWatchPause(const AltGrWatchPause&) = delete;
  AltGrWatchPause& operator=(const AltGrWatchPause&) = delete;
};

// The status service in use: 0x01 (standard) or 0x11 (enhanced).
int keyboard_status_function();

// Forgets all key-input state, journals included.
void reset_key_input();

}  // namespace toolkit

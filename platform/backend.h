// SPDX-License-Identifier: GPL-2.0-or-later
// What each backend provides behind the platform interface.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/machine_types.h"
#include "platform/printer_device.h"

namespace platform {

class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool open_display(Frame& frame) = 0;
  virtual void close_display() = 0;
  // Shows the frame if it changed since it was last shown.
  virtual void present(const Frame& frame) = 0;
  // A key check. Never blocks on the real clock; on the virtual clock an
  // empty check lets a millisecond pass, so polling loops do not stand still.
  virtual bool key_waiting(KeyEvent* peeked) = 0;
  virtual KeyEvent take_key() = 0;
  // The right Alt held down, as of the last key check.
  virtual bool altgr_held() const { return false; }
  // The waits of platform.h. On the virtual clock the empty check did the
  // waiting, and a delay that a key ends is a delay.
  virtual void wait_for_input() {}
  virtual void delay_until_key_ms(int ms) { delay_ms(ms); }
  // After a QuitRequest of a closed window: keys come from the keyboard
  // again, and a new close throws again.
  virtual void resume_after_quit() = 0;
  virtual int64_t now_ms() = 0;
  virtual void delay_ms(int ms) = 0;
  virtual void tone_on(int frequency_hz) = 0;
  virtual void tone_off() = 0;
  // Called once when the program ends normally.
  virtual void finish(const Frame& frame) = 0;
  // Headless only, for tests: the scripted stand-in printer of the script
  // file at path (platform/scripted_printer.h), and the event log. A backend
  // that drives a real machine has neither.
  virtual std::unique_ptr<PrinterDevice> open_scripted_printer(const std::string& path) {
    (void)path;
    return nullptr;
  }
  virtual void log_event(const std::string& what) { (void)what; }
  // What the program waits for (platform.h). Only a backend on the real
  // clock uses it; on the virtual clock checks and delays stay as they are.
  virtual void set_key_wait_end(int64_t /*end_ms*/) {}
  virtual void set_wake_at(int64_t /*due_ms*/) {}
  virtual void set_settle_delay(int /*ms*/) {}
};

// The backend that is running, or null.
Backend* active_backend();

std::unique_ptr<Backend> make_headless_backend(const Options& options, std::string& error);
std::unique_ptr<Backend> make_sdl_backend(const Options& options, std::string& error);

}  // namespace platform

namespace platform {
struct ScriptItem;
// Reads and parses the key script at path (none when path is empty).
bool load_key_script(const std::string& path, std::vector<ScriptItem>& items, std::string& error);
}  // namespace platform

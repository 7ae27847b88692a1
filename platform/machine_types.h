// SPDX-License-Identifier: GPL-2.0-or-later
// The values that pass between the program, the platform interface
// (platform/platform.h) and its backends (platform/backend.h): the screen,
// a key, the request to end, the platform's options.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

constexpr int kScreenWidth = 640;
constexpr int kVgaHeight = 480;
constexpr int kEgaHeight = 350;

// The screen the program draws into. Pixels hold colour indices 0 to 15;
// a pixel of index 0 shows the colour `background` (the kit's setbkcolor).
struct Frame {
  int width = kScreenWidth;
  int height = kVgaHeight;
  uint8_t background = 0;
  uint32_t generation = 0;  // bumped by every change, so backends present only when needed
  // The generation of each row's last change, so that a backend showing the
  // frame looks only at the rows changed since it last showed it.
  uint32_t row_generation[kVgaHeight] = {};
  uint8_t pixels[kScreenWidth * kVgaHeight] = {};
};

// Shift-state bits of a key event.
enum ShiftBits : uint8_t {
  kShiftRight = 0x01,
  kShiftLeft = 0x02,
  kShiftCtrl = 0x04,
  kShiftAlt = 0x08,
  kShiftCapsLock = 0x40,
};

// One key as a PC keyboard reports it: the character (0 for an extended key)
// and the BIOS scan code of the physical key.
struct KeyEvent {
  uint8_t character = 0;
  uint8_t scan = 0;
  uint8_t shift = 0;
};

// Thrown out of a key check when the user closes the window (or a signal
// asks the program to end) or a key script has run out; the program's entry
// catches it and shuts down normally.
struct QuitRequest {
  int exit_code = 0;
  bool script_ended = false;  // the key script ran out: nobody is there to ask
  // A signal asked the program to end (a logout, a shutdown, kill): nobody
  // may be there to answer a question, so the program ends without asking.
  bool from_signal = false;
};

// Options of the platform layer ("--" arguments), taken off the command line
// before the program looks at its own arguments.
struct Options {
  bool show_help = false;     // --help or -h: the usage text, then the program ends
  bool show_version = false;  // --version
  bool verbose = false;       // notes on standard error (no sound device, a reduced scale)
  bool headless = false;
  bool fullscreen = false;
  int scale = 0;  // 0: the largest whole factor that fits the desktop
  std::string key_script;
  std::string shot_at_exit;
  std::string program_dir;
  std::string event_log;          // headless: tone, screenshot and message events, one a line
  long memory_budget_bytes = -1;  // -1: generous default
};

}  // namespace platform

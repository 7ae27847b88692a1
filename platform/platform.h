// SPDX-License-Identifier: GPL-2.0-or-later
// The machine as the program sees it: a 16-colour indexed screen, a keyboard
// that delivers PC key codes, a tick clock, a speaker and a memory budget.
// Two backends stand behind this interface: a real SDL2 window and a headless
// twin with a virtual clock that runs key scripts. Nothing above platform/
// knows which one is running.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine_types.h"

namespace platform {

// Said by a part of the program that caught a QuitRequest of a closed window
// and carries on for a while (to ask whether to save): key checks read the
// window's keys again, and closing the window (or a signal) once more throws
// a new QuitRequest.
void resume_after_quit();

// Splits argv into the platform's options and the program's own arguments
// (argv[0] stays first). Returns false with a message for a malformed option.
bool take_options(int argc, char** argv, Options& options, std::vector<std::string>& program_args,
                  std::string& error);

// Starts the chosen backend. Returns false with a message when a key script
// cannot be read (the caller ends with exit code 2).
bool start(const Options& options, std::string& error);
// Ends the backend: writes the exit screenshot, closes the window.
void stop();
// Forgets all backend state, for tests that run the program in-process.
void reset();

// Screen. open_display returns false when no display can be opened.
bool open_display(int height);
void close_display();
Frame& frame();
// Call after drawing (presentation happens at the next key check or wait):
// the rows top to bottom changed, or with no rows the whole frame.
void frame_changed(int top, int bottom);
void frame_changed();

// Keyboard. A check never sleeps: it looks at what has come and returns,
// so a loop that works between checks (a print job looking for Esc) runs at
// full speed. Only the waits below sleep.
bool key_waiting(KeyEvent* peeked);  // true if a key waits; its codes go to *peeked (may be null)
KeyEvent take_key();                 // the waiting key (call only after key_waiting was true)
// After a check found no key, in a loop that has nothing else to do until
// one comes: the window backend sleeps until a key or a window event comes,
// or until something the program told of falls due (below), and ever
// longer while nothing happens; right after the program drew, a
// millisecond, so a loop that draws a step between checks keeps its pace.
// On the virtual clock the empty check has already let its millisecond
// pass, and nothing more moves.
void wait_for_input();

// Clock: milliseconds since start, and delays.
int64_t now_ms();
// Whether the clock is the headless backend's virtual one.
bool clock_is_virtual();
void delay_ms(int ms);
// A delay that a key ends: after it the program looks for a key. It lasts
// ms, or, in a wait for a key whose end the program told, until that end;
// the window backend ends it as soon as a key comes, so a key typed during
// a blink's step is answered at once. On the virtual clock, and while a key
// script types, it is delay_ms: keys come only at checks there.
void delay_until_key_ms(int ms);

// What the program is waiting for, so that the window backend can sleep
// between key checks instead of polling. Nothing changes on the virtual
// clock: a headless run's checks and delays stay as they are.
//
// The end of the wait for a key that the program is in (a reading of
// now_ms), or -1 when it is in none: a delay that a key ends sleeps until a
// key comes or the end, and no delay lasts past it.
void set_key_wait_end(int64_t end_ms);
// The next moment the program's periodic work falls due, or -1.
void set_wake_at(int64_t due_ms);
// Something falls due this long after the screen settled (0: nothing).
void set_settle_delay(int ms);

// Speaker.
void tone_on(int frequency_hz);
void tone_off();

// Headless: a line in the event log, with the time (what the program told
// the user, for a test to read). Nothing on a backend that keeps no log.
void log_event(const std::string& what);

// Memory budget for the program's large, optional allocations (saved screen
// areas, document lines, print bands). Allocation fails when it would exceed
// the budget; tests lower the budget to exercise the low-memory paths.
long free_memory_bytes();
void* allocate(long bytes);  // nullptr when over budget
void release(void* block);   // takes nullptr
void set_memory_budget(long bytes);

// The folder given by --dir, or empty.
const std::string& program_dir_option();
// The directory an installation keeps the data files in: share/kaviron
// beside the folder of the executable, with a trailing slash.
std::string installed_data_dir();
// The full path of the running executable.
std::string executable_path();

}  // namespace platform

namespace platform {
// Text for the terminal the program was started from.
void write_stdout(const std::string& text);
void write_stderr(const std::string& text);
// A program name looked up in the current directory and then the directories
// of PATH; the name itself when it is found nowhere.
std::string find_in_search_path(const std::string& name);
}  // namespace platform

// SPDX-License-Identifier: GPL-2.0-or-later
// Sleeping until the window system writes to the program, without SDL's
// event wait: on X11 a plain wait on the display connection, which costs
// half of what SDL's wait costs on every wake-up (the delays of a blink wake
// thirty times a second) and which a signal ends at once, so a request to
// end the program is not kept waiting by a long sleep.
#pragma once

struct SDL_Window;

namespace platform {

// The connection the window's events come in on, or -1 when the window
// system is not X11 (then SDL's own wait serves).
int window_input_fd(SDL_Window* window);

// Waits up to ms milliseconds for the connection to have something to read;
// true when it has.
bool wait_for_input(int fd, int ms);
inline bool input_readable(int fd) {
  return wait_for_input(fd, 0);
}

}  // namespace platform

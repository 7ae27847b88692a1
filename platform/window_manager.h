// SPDX-License-Identifier: GPL-2.0-or-later
// Whether a window manager looks after the program's window. A desktop's
// window manager makes a window full screen when SDL asks; on a bare X
// server (a kiosk, a test server) nothing hears that request, and the
// window has to cover the screen by itself.
#pragma once

struct SDL_Window;

namespace platform {

// True when a window manager runs on the window's display, or when that
// cannot be told (a window system other than X11 always has one).
bool has_window_manager(SDL_Window* window);

}  // namespace platform

// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sdl_input_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

namespace platform {

int window_input_fd(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    return ConnectionNumber(info.info.x11.display);
  }
#else
  (void)window;
#endif
  return -1;
}

bool wait_for_input(int fd, int ms) {
  pollfd input{fd, POLLIN, 0};
  // A signal ends the wait early; the caller looks at the time again.
  return ::poll(&input, 1, ms) > 0 && (input.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

}  // namespace platform

// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// Xlib is already in the process, loaded by SDL for its window; the program
// does not link it, so its functions are looked up there.
template <typename Function>
Function* xlib_function(const char* name) {
  static void* const xlib = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  return xlib ? reinterpret_cast<Function*>(::dlsym(xlib, name)) : nullptr;
}

}  // namespace

bool has_window_manager(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return true;
  }
  const auto intern_atom = xlib_function<decltype(XInternAtom)>("XInternAtom");
  const auto get_property = xlib_function<decltype(XGetWindowProperty)>("XGetWindowProperty");
  const auto free_data = xlib_function<decltype(XFree)>("XFree");
  if (!intern_atom || !get_property || !free_data) return true;
  // A window manager that follows the desktop's conventions names a window
  // of its own on the root window.
  Display* display = info.info.x11.display;
  const Atom check = intern_atom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const int result = get_property(display, DefaultRootWindow(display), check, 0, 1, False,
                                  XA_WINDOW, &type, &format, &count, &after, &data);
  const bool found = result == Success && type == XA_WINDOW && count == 1;
  if (data) free_data(data);
  return found;
}

#else

bool has_window_manager(SDL_Window*) {
  return true;
}

#endif

}  // namespace platform

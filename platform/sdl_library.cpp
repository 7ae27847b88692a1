// SPDX-License-Identifier: GPL-2.0-or-later
// SDL is loaded when the window backend first calls it, not when the program
// starts: a headless run, or one that only prints (__WhichCommands), is
// spared the fifty-odd libraries SDL brings with it. The program is linked
// against these stand-ins for the SDL functions that platform/ calls; each
// looks up the real function in libSDL2 at its first call. Without libSDL2
// each answers as SDL does when it fails, so the window cannot open and the
// program says that no display can be used.
//
// A new SDL call in platform/ needs its line here (the link says which is
// missing). Programs that link SDL themselves (the tests) get the same
// library from the same calls.
#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/loaded_library.h"

namespace {

platform::LoadedLibrary g_sdl("libSDL2-2.0.so.0");

}  // namespace

// The stand-in for SDL's `name`: its result type, its parameters as
// declared, the arguments to pass on, and its answer when it cannot be had.
#define KAVIRON_SDL_FUNCTION(type, name, parameters, arguments, failed) \
  KAVIRON_STAND_IN(g_sdl, type, name, parameters, arguments, failed)

// The same for a function that only ends what was started: it never loads
// SDL, so a program that opened nothing (one that only prints, or ended
// before its window) ends without it.
#define KAVIRON_SDL_ENDING(name, parameters, arguments) \
  KAVIRON_ENDING_STAND_IN(g_sdl, void, name, parameters, arguments, )

// Start and end.
KAVIRON_SDL_FUNCTION(int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)
KAVIRON_SDL_ENDING(SDL_QuitSubSystem, (Uint32 flags), (flags))
KAVIRON_SDL_ENDING(SDL_Quit, (void), ())
KAVIRON_SDL_FUNCTION(SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value),
                     SDL_FALSE)
KAVIRON_SDL_FUNCTION(const char*, SDL_GetError, (void), (),
                     "the SDL 2 library, libSDL2-2.0.so.0, cannot be loaded")

// Video and the window.
KAVIRON_SDL_FUNCTION(int, SDL_GetNumVideoDrivers, (void), (), 0)
KAVIRON_SDL_FUNCTION(const char*, SDL_GetVideoDriver, (int index), (index), nullptr)
KAVIRON_SDL_FUNCTION(int, SDL_GetDisplayBounds, (int index, SDL_Rect* rect), (index, rect), -1)
KAVIRON_SDL_FUNCTION(int, SDL_GetDisplayUsableBounds, (int index, SDL_Rect* rect), (index, rect),
                     -1)
KAVIRON_SDL_FUNCTION(SDL_Window*, SDL_CreateWindow,
                     (const char* title, int x, int y, int w, int h, Uint32 flags),
                     (title, x, y, w, h, flags), nullptr)
KAVIRON_SDL_FUNCTION(void, SDL_DestroyWindow, (SDL_Window * window), (window), )
KAVIRON_SDL_FUNCTION(void, SDL_SetWindowMinimumSize, (SDL_Window * window, int w, int h),
                     (window, w, h), )
KAVIRON_SDL_FUNCTION(int, SDL_SetWindowFullscreen, (SDL_Window * window, Uint32 flags),
                     (window, flags), -1)
KAVIRON_SDL_FUNCTION(void, SDL_ShowWindow, (SDL_Window * window), (window), )
KAVIRON_SDL_FUNCTION(void, SDL_SetWindowBordered, (SDL_Window * window, SDL_bool bordered),
                     (window, bordered), )
KAVIRON_SDL_FUNCTION(void, SDL_GetWindowPosition, (SDL_Window * window, int* x, int* y),
                     (window, x, y), )
KAVIRON_SDL_FUNCTION(void, SDL_SetWindowPosition, (SDL_Window * window, int x, int y),
                     (window, x, y), )
KAVIRON_SDL_FUNCTION(void, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h),
                     (window, w, h), )
KAVIRON_SDL_FUNCTION(void, SDL_SetWindowSize, (SDL_Window * window, int w, int h), (window, w, h), )
KAVIRON_SDL_FUNCTION(int, SDL_GetWindowDisplayIndex, (SDL_Window * window), (window), -1)
KAVIRON_SDL_FUNCTION(int, SDL_ShowCursor, (int toggle), (toggle), -1)
KAVIRON_SDL_FUNCTION(void, SDL_StopTextInput, (void), (), )
KAVIRON_SDL_FUNCTION(SDL_Surface*, SDL_GetWindowSurface, (SDL_Window * window), (window), nullptr)
KAVIRON_SDL_FUNCTION(int, SDL_UpdateWindowSurface, (SDL_Window * window), (window), -1)
KAVIRON_SDL_FUNCTION(int, SDL_UpdateWindowSurfaceRects,
                     (SDL_Window * window, const SDL_Rect* rects, int count),
                     (window, rects, count), -1)

// Pixels.
KAVIRON_SDL_FUNCTION(int, SDL_LockSurface, (SDL_Surface * surface), (surface), -1)
KAVIRON_SDL_FUNCTION(void, SDL_UnlockSurface, (SDL_Surface * surface), (surface), )
KAVIRON_SDL_FUNCTION(int, SDL_FillRect, (SDL_Surface * surface, const SDL_Rect* rect, Uint32 color),
                     (surface, rect, color), -1)
KAVIRON_SDL_FUNCTION(Uint32, SDL_MapRGB, (const SDL_PixelFormat* format, Uint8 r, Uint8 g, Uint8 b),
                     (format, r, g, b), 0)
KAVIRON_SDL_FUNCTION(int, SDL_ConvertPixels,
                     (int width, int height, Uint32 src_format, const void* src, int src_pitch,
                      Uint32 dst_format, void* dst, int dst_pitch),
                     (width, height, src_format, src, src_pitch, dst_format, dst, dst_pitch), -1)

// Events.
KAVIRON_SDL_FUNCTION(void, SDL_PumpEvents, (void), (), )
KAVIRON_SDL_FUNCTION(SDL_bool, SDL_GetWindowWMInfo, (SDL_Window * window, SDL_SysWMinfo* info),
                     (window, info), SDL_FALSE)
KAVIRON_SDL_FUNCTION(int, SDL_WaitEventTimeout, (SDL_Event * event, int timeout), (event, timeout),
                     0)
KAVIRON_SDL_FUNCTION(int, SDL_PeepEvents,
                     (SDL_Event * events, int count, SDL_eventaction action, Uint32 min_type,
                      Uint32 max_type),
                     (events, count, action, min_type, max_type), -1)

// Sound.
KAVIRON_SDL_FUNCTION(SDL_AudioDeviceID, SDL_OpenAudioDevice,
                     (const char* device, int iscapture, const SDL_AudioSpec* desired,
                      SDL_AudioSpec* obtained, int allowed_changes),
                     (device, iscapture, desired, obtained, allowed_changes), 0)
KAVIRON_SDL_FUNCTION(void, SDL_PauseAudioDevice, (SDL_AudioDeviceID device, int pause_on),
                     (device, pause_on), )
KAVIRON_SDL_FUNCTION(void, SDL_CloseAudioDevice, (SDL_AudioDeviceID device), (device), )

// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/picture_scaler.h"
#include "platform/quiet_stderr.h"
#include "platform/window_geometry.h"
#include "platform/window_manager.h"

namespace platform {
namespace {

// SDL falls back to drivers that draw into memory and show nothing; without
// a display the program must say so instead. Unless the user names a driver,
// only those that show a window are tried.
void choose_visible_video_drivers() {
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string name = SDL_GetVideoDriver(i);
    if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
    if (!drivers.empty()) drivers += ',';
    drivers += name;
  }
  if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

}  // namespace

bool SdlWindow::open(int scale, bool fullscreen) {
  close();
  // The window's own surface, sent to the window system row band by row band
  // (shared memory on X11), costs less than a renderer that redraws the whole
  // window for every change. The desktop's screen saver is left alone while
  // the learner is away.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  choose_visible_video_drivers();
  std::string why;
  {
    // The client libraries of the window systems tried on the way print
    // their own warnings; what matters is said by the program below.
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) why = SDL_GetError();
  }
  if (!why.empty()) {
    write_stderr("kaviron: no graphical display could be opened (" + why +
                 "); to run without one, start it with --headless and a key script\n");
    return false;
  }
  video_started_ = true;

  // The window fits the desktop's usable area (without its panels): a larger
  // scale asked for is reduced.
  SDL_Rect desktop{0, 0, kPictureWidth, kPictureHeight};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) SDL_GetDisplayBounds(0, &desktop);
  const int fitting = window_scale_for_desktop(desktop.w, desktop.h);
  if (scale <= 0) {
    scale = fitting;
  } else if (scale > fitting && !fullscreen) {
    write_stderr("kaviron: --scale " + std::to_string(scale) + " does not fit the screen (" +
                 std::to_string(desktop.w) + " x " + std::to_string(desktop.h) +
                 " usable); using --scale " + std::to_string(fitting) + "\n");
    scale = fitting;
  }
  // Made hidden, so that it goes full screen (when asked) before it is
  // first seen, in the way its display allows.
  fullscreen_ = false;
  window_ = SDL_CreateWindow("Keyboard Kaviron", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kPictureWidth * scale, kPictureHeight * scale,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (!window_) {
    close();
    return false;
  }
  managed_ = has_window_manager(window_);
  SDL_SetWindowMinimumSize(window_, kPictureWidth / 2, kPictureHeight / 2);
  if (fullscreen) toggle_fullscreen();
  SDL_ShowWindow(window_);
  SDL_ShowCursor(fullscreen ? SDL_DISABLE : SDL_ENABLE);
  if (!SDL_GetWindowSurface(window_)) {
    close();
    return false;
  }
  // Keys are read by their position, never as text from an input method.
  SDL_StopTextInput();
  return true;
}

void SdlWindow::close() {
  if (window_) SDL_DestroyWindow(window_);
  covering_ = false;
  if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  window_ = nullptr;
  surface_ = nullptr;
  video_started_ = false;
  shown_height_ = 0;
  shown_background_ = -1;
}

bool SdlWindow::changed_rows(const Frame& frame, int& first, int& last) const {
  const size_t row_bytes = static_cast<size_t>(frame.width);
  // A row not drawn on since the last show is as it was shown; one drawn
  // on may still hold what it held.
  const auto changed = [&](int y) {
    return static_cast<int32_t>(frame.row_generation[y] - shown_generation_) > 0 &&
           std::memcmp(frame.pixels + y * frame.width, &shown_pixels_[y * row_bytes], row_bytes) !=
               0;
  };
  first = 0;
  while (first < frame.height && !changed(first)) ++first;
  if (first == frame.height) return false;
  last = frame.height - 1;
  while (last > first && !changed(last)) --last;
  return true;
}

void SdlWindow::changed_columns(const Frame& frame, int first, int last, int& left,
                                int& right) const {
  // Eight pixels at a time from either end, then the pixel itself.
  constexpr int kWord = sizeof(uint64_t);
  auto word_differs = [](const uint8_t* a, const uint8_t* b) {
    uint64_t x = 0, y = 0;
    std::memcpy(&x, a, kWord);
    std::memcpy(&y, b, kWord);
    return x != y;
  };
  left = frame.width;
  right = -1;
  for (int y = first; y <= last; ++y) {
    const uint8_t* now = frame.pixels + y * frame.width;
    const uint8_t* shown = &shown_pixels_[static_cast<size_t>(y) * frame.width];
    int x = 0;
    while (x + kWord <= left && !word_differs(now + x, shown + x)) x += kWord;
    while (x < left && now[x] == shown[x]) ++x;
    left = std::min(left, x);
    int r = frame.width - 1;
    while (r - kWord >= right && !word_differs(now + r - kWord + 1, shown + r - kWord + 1)) {
      r -= kWord;
    }
    while (r > right && now[r] == shown[r]) --r;
    right = std::max(right, r);
  }
}

void SdlWindow::show(const Frame& frame, bool everything) {
  if (!window_) return;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  // A new surface (the window was resized or changed mode) holds nothing yet.
  if (surface != surface_ || surface->w != surface_width_ || surface->h != surface_height_) {
    everything = true;
    surface_ = surface;
    surface_width_ = surface->w;
    surface_height_ = surface->h;
  }
  if (frame.height != shown_height_ || frame.background != shown_background_) everything = true;
  int first = 0;
  int last = frame.height - 1;
  if (!everything && !changed_rows(frame, first, last)) {
    shown_generation_ = frame.generation;
    return;
  }
  // Only the changed columns of those rows go to the window system.
  int left = 0, right = frame.width - 1;
  if (!everything) changed_columns(frame, first, last, left, right);

  const PixelRect place = picture_rect(surface->w, surface->h);
  if (place.width <= 0 || place.height <= 0) return;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  if (everything) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));

  uint32_t colours[16];
  PictureRows rows;
  const bool direct = surface->format->BytesPerPixel == 4;
  if (direct) {
    uint32_t argb[16];
    argb_colours(frame.background, argb);
    for (int i = 0; i < 16; ++i) {
      colours[i] = SDL_MapRGB(surface->format, (argb[i] >> 16) & 0xFF, (argb[i] >> 8) & 0xFF,
                              argb[i] & 0xFF);
    }
    auto* target = static_cast<uint8_t*>(surface->pixels) +
                   static_cast<ptrdiff_t>(place.y) * surface->pitch + place.x * 4;
    rows = draw_picture_rows(
        frame, first, last, colours,
        {reinterpret_cast<uint32_t*>(target), place.width, place.height, surface->pitch}, left,
        right);
  } else {
    argb_colours(frame.background, colours);
    scratch_.resize(static_cast<size_t>(place.width) * place.height);
    rows = draw_picture_rows(frame, first, last, colours,
                             {scratch_.data(), place.width, place.height, place.width * 4});
    auto* target = static_cast<uint8_t*>(surface->pixels) +
                   static_cast<ptrdiff_t>(place.y + rows.first) * surface->pitch +
                   place.x * surface->format->BytesPerPixel;
    if (rows.count > 0) {
      SDL_ConvertPixels(place.width, rows.count, SDL_PIXELFORMAT_ARGB8888,
                        scratch_.data() + static_cast<size_t>(rows.first) * place.width,
                        place.width * 4, surface->format->format, target, surface->pitch);
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);

  if (everything) {
    SDL_UpdateWindowSurface(window_);
  } else if (rows.count > 0 && left <= right) {
    const int x0 = left * place.width / frame.width;
    const int x1 = ((right + 1) * place.width + frame.width - 1) / frame.width;
    const SDL_Rect band{place.x + x0, place.y + rows.first, x1 - x0, rows.count};
    SDL_UpdateWindowSurfaceRects(window_, &band, 1);
  }
  shown_pixels_.resize(sizeof frame.pixels);
  std::memcpy(&shown_pixels_[static_cast<size_t>(first) * frame.width],
              frame.pixels + first * frame.width,
              static_cast<size_t>(last - first + 1) * frame.width);
  shown_height_ = frame.height;
  shown_background_ = frame.background;
  shown_generation_ = frame.generation;
}

void SdlWindow::toggle_fullscreen() {
  if (!window_) return;
  fullscreen_ = !fullscreen_;
  SDL_ShowCursor(fullscreen_ ? SDL_DISABLE : SDL_ENABLE);
  if (covering_) {
    // Back from the window's own full screen to where it was.
    covering_ = false;
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, covered_width_, covered_height_);
    SDL_SetWindowPosition(window_, covered_x_, covered_y_);
    return;
  }
  if (!fullscreen_) {
    SDL_SetWindowFullscreen(window_, 0);
    return;
  }
  // Without a window manager the request for full screen goes unheard: the
  // window would stay as it is, with a picture drawn for the whole screen.
  SDL_Rect screen{0, 0, 0, 0};
  if (managed_ ||
      SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen) != 0) {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  covering_ = true;
  SDL_GetWindowPosition(window_, &covered_x_, &covered_y_);
  SDL_GetWindowSize(window_, &covered_width_, &covered_height_);
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, screen.x, screen.y);
  SDL_SetWindowSize(window_, screen.w, screen.h);
}

}  // namespace platform

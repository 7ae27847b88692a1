// SPDX-License-Identifier: GPL-2.0-or-later
// The program's window: SDL's video, a window titled "Keyboard Kaviron", and
// the picture of the indexed screen in it, filling the window in the 4:3
// shape of a monitor at any size (platform/picture_scaler.h). Only the
// screen rows that changed since the last show are drawn and sent to the
// window system.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"

struct SDL_Window;
struct SDL_Surface;

namespace platform {

class SdlWindow {
 public:
  SdlWindow() = default;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow() { close(); }

  // Starts SDL's video and opens the window. scale 0 picks the largest whole
  // factor that fits the desktop. False (and nothing left open) when no
  // display can be opened.
  bool open(int scale, bool fullscreen);
  void close();
  bool is_open() const { return window_ != nullptr; }

  // Puts the frame into the window now: the changed rows, or everything
  // when `everything` is set (the window lost its picture).
  void show(const Frame& frame, bool everything);
  // Full screen on and off. A desktop's window manager makes the window
  // full screen when asked; without one the window itself is moved over the
  // whole screen without its frame, and put back.
  void toggle_fullscreen();
  // The SDL window, for tests that look at what it shows.
  SDL_Window* sdl_window() const { return window_; }

 private:
  // The rows that differ from what the window shows; false when none do.
  bool changed_rows(const Frame& frame, int& first, int& last) const;
  // The first and last columns that differ within those rows.
  void changed_columns(const Frame& frame, int first, int last, int& left, int& right) const;

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's surface at the last show
  int surface_width_ = 0;
  int surface_height_ = 0;
  bool fullscreen_ = false;
  bool managed_ = true;  // a window manager looks after the window
  // Full screen made by covering the screen with the window: where it was.
  bool covering_ = false;
  int covered_x_ = 0, covered_y_ = 0, covered_width_ = 0, covered_height_ = 0;
  bool video_started_ = false;
  // What the window shows: the screen's pixels, rows and background.
  std::vector<uint8_t> shown_pixels_;
  int shown_height_ = 0;
  uint32_t shown_generation_ = 0;  // the frame's generation when it was last shown
  int shown_background_ = -1;
  // For window surfaces that are not 32 bits a pixel: the picture is drawn
  // here first and converted.
  std::vector<uint32_t> scratch_;
};

}  // namespace platform

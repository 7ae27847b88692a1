// SPDX-License-Identifier: GPL-2.0-or-later
// The real program in a real window on an X server, typed into as a person
// types: keys through XTEST (tests/platform/xtest_keyboard.h), and after
// each key a look at the window until it shows what the key did. The
// window's picture is read back from the X server.
#pragma once

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"
#include "tests/platform/xtest_keyboard.h"
#include "tests/platform/xvfb_display.h"

namespace window_session {

using Clock = std::chrono::steady_clock;

inline double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A picture of the window, a pixel 0xRRGGBB.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool operator==(const Picture&) const = default;
  // The part from (left, top), width by height.
  Picture part(int left, int top, int w, int h) const {
    Picture p{w, h, {}};
    for (int y = top; y < top + h; ++y) {
      p.pixels.insert(p.pixels.end(), pixels.begin() + static_cast<long>(y) * width + left,
                      pixels.begin() + static_cast<long>(y) * width + left + w);
    }
    return p;
  }
};

// A PNG the program wrote (--shot, or a key script's shot), in the colours
// the window shows; empty when it cannot be read.
inline Picture picture_of_png(const std::string& path) {
  harness::IndexedImage image;
  if (!harness::read_indexed_png(path, image)) return {};
  Picture p{image.width, image.height, {}};
  for (unsigned char index : image.pixels) {
    const auto channel = [&](int i) {
      return static_cast<uint32_t>(static_cast<unsigned char>(image.palette[index * 3u + i]));
    };
    p.pixels.push_back(channel(0) << 16 | channel(1) << 8 | channel(2));
  }
  return p;
}

// Writes a picture as an RGB PNG, to look at what a window showed when a
// test failed.
inline bool write_png(const Picture& picture, const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_BGRA;  // 0xAARRGGBB words, little-endian
  std::vector<uint32_t> opaque = picture.pixels;
  for (uint32_t& pixel : opaque) pixel |= 0xFF000000u;
  return png_image_write_to_file(&image, path.c_str(), 0, opaque.data(), 0, nullptr) != 0;
}

// The top-level window of process pid on the display (SDL names its
// windows' process), viewable; 0 when there is none.
inline Window window_of_process(::Display* display, long pid) {
  const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", True);
  if (pid_atom == None) return 0;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    return 0;
  }
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, children[i], pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) == Success &&
        data && items == 1 && format == 32 && *reinterpret_cast<long*>(data) == pid) {
      XWindowAttributes attributes;
      if (XGetWindowAttributes(display, children[i], &attributes) &&
          attributes.map_state == IsViewable) {
        found = children[i];
      }
    }
    if (data) XFree(data);
  }
  if (children) XFree(children);
  return found;
}

// How long the window is watched after a key: until it changed and then
// stayed still for quiet_ms, or for limit_ms at most.
struct Look {
  int quiet_ms = 100;
  int limit_ms = 2000;
};

class Session {
 public:
  Session() = default;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() {
    if (pid_ > 0 && xvfb::still_running(pid_)) {
      ::kill(pid_, SIGTERM);
      xvfb::wait_for_exit(pid_, 5000);
    }
  }

  // Connects the keyboard to the display, starts the program there (in
  // dir, with its folder --dir dir and the extra arguments) and waits for
  // its window, which is given the keyboard's focus. False with the reason.
  bool start(const std::string& display, const std::string& dir,
             const std::vector<std::string>& extra, std::string& why) {
    if (!keyboard.open(display, why)) return false;
    dir_ = dir;
    std::vector<std::string> args{KAVIRON_BINARY, "--dir", dir, "--scale", "1"};
    args.insert(args.end(), extra.begin(), extra.end());
    pid_ = xvfb::spawn(args, xvfb::program_environment(display), dir + "out", dir + "err");
    if (pid_ <= 0) return why = "the program did not start", false;
    ::Display* x = keyboard.display();
    const auto began = Clock::now();
    while (!(window_ = window_of_process(x, pid_))) {
      if (!xvfb::still_running(pid_) || ms_since(began) > 20000) {
        return why = "no window came: " + harness::read_text_file(dir + "err"), false;
      }
      xtest::Keyboard::sleep_ms(20);
    }
    XWindowAttributes attributes;
    XGetWindowAttributes(x, window_, &attributes);
    width_ = attributes.width, height_ = attributes.height;
    XSetInputFocus(x, window_, RevertToPointerRoot, CurrentTime);
    Window child = 0;
    XTranslateCoordinates(x, window_, DefaultRootWindow(x), 0, 0, &left_, &top_, &child);
    XWarpPointer(x, None, DefaultRootWindow(x), 0, 0, 0, 0, left_ + width_ / 2, top_ + height_ / 2);
    XSync(x, False);
    // The first screen is drawn before the first key.
    settle(Picture{}, {300, 10000});
    return true;
  }

  pid_t pid() const { return pid_; }
  const std::string& dir() const { return dir_; }
  // Where the window is on the screen.
  int left() const { return left_; }
  int top() const { return top_; }

  Picture grab() const {
    if (!window_) return {};
    Picture p{width_, height_, {}};
    XImage* image = XGetImage(keyboard.display(), window_, 0, 0, static_cast<unsigned>(width_),
                              static_cast<unsigned>(height_), AllPlanes, ZPixmap);
    if (!image) return {};
    p.pixels.reserve(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        p.pixels.push_back(static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF);
      }
    }
    XDestroyImage(image);
    return p;
  }

  // Watches the window until it shows something else than `before` and
  // then stays still; returns what it shows then.
  Picture settle(const Picture& before, Look look = {}) {
    const auto began = Clock::now();
    Picture last = before;
    auto still_since = began;
    bool changed = false;
    while (ms_since(began) < look.limit_ms) {
      Picture now = grab();
      if (!(now == last)) {
        last = std::move(now);
        still_since = Clock::now();
        changed = true;
      } else if (changed && ms_since(still_since) >= look.quiet_ms) {
        break;
      }
      xtest::Keyboard::sleep_ms(5);
    }
    return last;
  }

  // Types a key script's keys into the window, each when the window has
  // shown what the one before did.
  bool type(const std::string& script, std::string& bad_line, Look look = {}) {
    if (!window_) return bad_line = "(no window to type into)", false;
    return keyboard.run(script, bad_line, [&](const std::function<void()>& send) {
      const Picture before = grab();
      send();
      settle(before, look);
    });
  }

  // The exit code when the program ends within timeout_ms; -1 when it had
  // to be killed.
  int wait_for_exit(int timeout_ms) {
    const int code = xvfb::wait_for_exit(pid_, timeout_ms);
    pid_ = -1;
    return code;
  }

  xtest::Keyboard keyboard;

 private:
  pid_t pid_ = -1;
  std::string dir_;
  Window window_ = 0;
  int width_ = 0, height_ = 0, left_ = 0, top_ = 0;
};

}  // namespace window_session

// SPDX-License-Identifier: GPL-2.0-or-later
// Watching a program in a window from outside it, for tests and benchmarks: the
// pictures the X server shows (Xvfb's framebuffer, mapped from the file its
// -fbdir option keeps) and the processor time and wake-ups of the process
// (from /proc, every thread counted).
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/harness/program_run.h"
#include "tests/platform/xvfb_display.h"

namespace window_watch {

using Clock = std::chrono::steady_clock;

inline double ms_between(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// Processor time and wake-ups of a process so far, its threads added up.
struct ProcessFigures {
  double cpu_ms = 0;
  long wakeups = 0;  // voluntary context switches: the times a thread slept and woke
};

inline ProcessFigures process_figures(int pid) {
  ProcessFigures figures;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task/";
  DIR* dir = ::opendir(tasks.c_str());
  if (!dir) return figures;
  while (dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream schedstat(tasks + entry->d_name + "/schedstat");
    double run_ns = 0;
    if (schedstat >> run_ns) figures.cpu_ms += run_ns / 1e6;
    std::ifstream status(tasks + entry->d_name + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) {
        figures.wakeups += std::stol(line.substr(line.find(':') + 1));
      }
    }
  }
  ::closedir(dir);
  return figures;
}

// The screen of an Xvfb started with -fbdir DIR: DIR/Xvfb_screen0 holds it
// as an XWD image, mapped so that every read sees the screen as it is now.
class Framebuffer {
 public:
  Framebuffer() = default;
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;
  ~Framebuffer() {
    if (map_) ::munmap(map_, size_);
  }

  bool open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    struct stat info {};
    ::fstat(fd, &info);
    size_ = static_cast<size_t>(info.st_size);
    void* map = ::mmap(nullptr, size_, PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED || size_ < 100) return false;
    map_ = static_cast<uint8_t*>(map);
    // The XWD header: big-endian 32-bit words.
    auto word = [&](int i) {
      const uint8_t* p = map_ + 4 * i;
      return static_cast<uint32_t>(p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3]);
    };
    width_ = static_cast<int>(word(4));
    height_ = static_cast<int>(word(5));
    bytes_per_line_ = static_cast<int>(word(12));
    pixels_ = map_ + word(0) + word(19) * 12;
    return word(11) == 32 &&
           pixels_ + static_cast<size_t>(bytes_per_line_) * height_ <= map_ + size_;
  }
  int width() const { return width_; }
  int height() const { return height_; }
  const uint32_t* row(int y) const {
    return reinterpret_cast<const uint32_t*>(pixels_ + static_cast<size_t>(y) * bytes_per_line_);
  }
  // A copy of the whole screen.
  std::vector<uint32_t> snapshot() const {
    std::vector<uint32_t> copy(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) std::memcpy(&copy[y * width_], row(y), width_ * 4);
    return copy;
  }

 private:
  uint8_t* map_ = nullptr;
  size_t size_ = 0;
  const uint8_t* pixels_ = nullptr;
  int width_ = 0, height_ = 0, bytes_per_line_ = 0;
};

struct Rect {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left
  bool empty() const { return right < left || bottom < top; }
};

// Where the screen now differs from an earlier snapshot of it.
inline Rect changed_area(const Framebuffer& screen, const std::vector<uint32_t>& before) {
  Rect r{screen.width(), screen.height(), -1, -1};
  for (int y = 0; y < screen.height(); ++y) {
    const uint32_t* now = screen.row(y);
    for (int x = 0; x < screen.width(); ++x) {
      if (now[x] == before[y * screen.width() + x]) continue;
      r.left = std::min(r.left, x), r.right = std::max(r.right, x);
      r.top = std::min(r.top, y), r.bottom = std::max(r.bottom, y);
    }
  }
  return r;
}

// Tells whether an area of the screen changed since the last look.
class Watcher {
 public:
  Watcher(const Framebuffer& screen, Rect area) : screen_(screen), area_(area) {
    for (int y = area.top; y <= area.bottom; ++y) {
      last_.insert(last_.end(), screen.row(y) + area.left, screen.row(y) + area.right + 1);
    }
  }
  bool changed() {
    const int width = area_.right - area_.left + 1;
    bool changed = false;
    for (int y = area_.top; y <= area_.bottom; ++y) {
      uint32_t* kept = &last_[static_cast<size_t>(y - area_.top) * width];
      const uint32_t* row = screen_.row(y) + area_.left;
      if (std::memcmp(kept, row, width * 4) != 0) {
        std::memcpy(kept, row, width * 4);
        changed = true;
      }
    }
    return changed;
  }
  // Waits up to limit_ms for a change and then for quiet_ms without one;
  // returns the moment of the last change, or the start when none came.
  Clock::time_point settle(double limit_ms, double quiet_ms) {
    const auto start = Clock::now();
    auto last = start;
    bool seen = false;
    for (auto now = start; ms_between(start, now) < limit_ms; now = Clock::now()) {
      if (changed()) last = now, seen = true;
      if (seen && ms_between(last, now) > quiet_ms) break;
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return last;
  }

 private:
  const Framebuffer& screen_;
  Rect area_;
  std::vector<uint32_t> last_;
};

// One X server with a framebuffer file for all benchmarks of a run.
struct Display {
  xvfb::Server server;
  Framebuffer screen;
  bool ready = false;

  Display() {
    if (xvfb::find_program("Xvfb").empty()) return;
    const std::string dir = harness::scratch_dir("window-watch-fb");
    // Not reset when its last client leaves, which would turn away the next
    // program's connection for a moment.
    ready = server.start({"-fbdir", dir, "-noreset"}) && screen.open(dir + "Xvfb_screen0");
  }
  static Display& get() {
    static Display display;
    return display;
  }
};

}  // namespace window_watch

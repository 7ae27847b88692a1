// SPDX-License-Identifier: GPL-2.0-or-later
// The program's key waits in a real window, through the platform and the
// toolkit as the program calls them: how long lesson 1's half-minute and
// 20-second waits last and what they cost, and how soon a key typed while
// the program has been idle reaches the screen (read from the X server's
// framebuffer). Needs Xvfb; skipped without it.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "tests/platform/window_watch.h"
#include "toolkit/key_input.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Usage {
  double cpu_ms;
  long wakeups;
};

Usage usage_now() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return {static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
              static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3,
          usage.ru_nvcsw};
}

// The platform started on the window backend with an open window on the
// benchmarks' X server, as the program has it; stopped at the end.
struct WindowPlatform {
  bool open = false;
  window_watch::Rect area;  // where the window is on the screen
  WindowPlatform() {
    window_watch::Display& display = window_watch::Display::get();
    if (!display.ready) return;
    ::setenv("DISPLAY", display.server.display().c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", xvfb::kNoSessionBus, 1);
    const std::vector<uint32_t> before = display.screen.snapshot();
    platform::reset();
    toolkit::reset_key_input();
    platform::Options options;
    options.scale = 1;
    std::string error;
    open = platform::start(options, error) && platform::open_display(platform::kVgaHeight);
    for (int i = 0; i < 640 * 480; ++i) platform::frame().pixels[i] = static_cast<uint8_t>(i % 7);
    platform::frame_changed();
    // Shown at the next checks.
    for (const auto start = Clock::now(); ms_since(start) < 200;) toolkit::key_available();
    area = window_watch::changed_area(display.screen, before);
    open = open && !area.empty();
  }
  ~WindowPlatform() {
    platform::stop();
    platform::reset();
  }
};

// A timed wait that runs out: its length against the time asked for, the
// share of a core it takes and how often it wakes. arg 0: wait_key_timed
// (lesson 1's half minute before the random pass), 1: pause_for_key (its
// 20-second closing text).
void BM_TimedWaitRunsOut(benchmark::State& state) {
  WindowPlatform window;
  if (!window.open) return state.SkipWithError("no window");
  const bool pause = state.range(0) == 1;
  const int ms = pause ? 20000 : 30000;
  for (auto _ : state) {
    // As the program does, the text that asks for the key is drawn first.
    platform::frame().pixels[0] ^= 15;
    platform::frame_changed();
    const Usage before = usage_now();
    const auto start = Clock::now();
    if (pause) {
      toolkit::pause_for_key(ms);
    } else {
      toolkit::wait_key_timed(ms);
    }
    const double wall_ms = ms_since(start);
    const Usage after = usage_now();
    state.counters["lasted_ms"] = wall_ms;
    state.counters["late_ms"] = wall_ms - ms;
    state.counters["cpu_percent"] = 100.0 * (after.cpu_ms - before.cpu_ms) / wall_ms;
    state.counters["wakeups_per_s"] =
        static_cast<double>(after.wakeups - before.wakeups) * 1000.0 / wall_ms;
  }
}
BENCHMARK(BM_TimedWaitRunsOut)
    ->ArgName("pause")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Types a key into the program's window as the keyboard would: a key press
// sent by the X server on another connection.
class X11Typist {
 public:
  X11Typist() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_Window* window = SDL_GetWindowFromID(1);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    window_ = info.info.x11.window;
    display_ = XOpenDisplay(nullptr);
  }
  ~X11Typist() {
    if (display_) XCloseDisplay(display_);
  }
  bool ready() const { return display_ != nullptr; }
  void type_a() {
    XKeyEvent key{};
    key.type = KeyPress;
    key.display = display_;
    key.window = window_;
    key.root = DefaultRootWindow(display_);
    key.same_screen = True;
    key.keycode = XKeysymToKeycode(display_, 'a');
    XSendEvent(display_, window_, True, KeyPressMask, reinterpret_cast<XEvent*>(&key));
    XFlush(display_);
  }

 private:
  Display* display_ = nullptr;
  Window window_ = 0;
};

// A key typed after the program has waited idle for a while (0.3 to 2 s):
// the time from the key's event to the screen showing what the program drew
// for it. The program reads the key, draws and goes on waiting.
void BM_KeyReachesScreenAfterIdle(benchmark::State& state) {
  WindowPlatform window;
  if (!window.open) return state.SkipWithError("no window");
  X11Typist typist;
  if (!typist.ready()) return state.SkipWithError("no X11 window");
  const window_watch::Framebuffer& screen = window_watch::Display::get().screen;
  std::mt19937 random(12);
  std::vector<double> latencies_ms;
  for (auto _ : state) {
    const int idle_ms = std::uniform_int_distribution<int>(300, 2000)(random);
    double latency_ms = -1;
    std::thread keyboard([&] {
      window_watch::Watcher watcher(screen, window.area);
      std::this_thread::sleep_for(std::chrono::milliseconds(idle_ms));
      const auto typed = Clock::now();
      typist.type_a();
      while (!watcher.changed() && ms_since(typed) < 3000) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
      }
      latency_ms = ms_since(typed);
    });
    toolkit::read_key();
    platform::Frame& frame = platform::frame();
    for (int i = 0; i < 640 * 20; ++i) frame.pixels[i] ^= 15;
    platform::frame_changed();
    // The key checks that follow show it.
    for (const auto drawn = Clock::now(); ms_since(drawn) < 100;) toolkit::key_available();
    keyboard.join();
    latencies_ms.push_back(latency_ms);
  }
  double sum = 0;
  for (double ms : latencies_ms) sum += ms;
  state.counters["mean_ms"] = sum / static_cast<double>(latencies_ms.size());
  state.counters["max_ms"] = *std::max_element(latencies_ms.begin(), latencies_ms.end());
}
BENCHMARK(BM_KeyReachesScreenAfterIdle)->Iterations(12)->Unit(benchmark::kMillisecond);

}  // namespace

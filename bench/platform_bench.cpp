// SPDX-License-Identifier: GPL-2.0-or-later
// The window backend's costs and timings: converting and presenting the
// whole screen, the processor time of an idle key wait, the pace of a loop
// that draws a step between key checks, and how soon a drawn change reaches
// the window. The window benchmarks need a display (run them under Xvfb:
// xvfb-run -a build/bench/kaviron_bench); without one they are skipped.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/picture_scaler.h"
#include "platform/sdl_backend.h"
#include "platform/sdl_window.h"
#include "platform/window_geometry.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Processor seconds of this process so far, every thread counted.
double cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The same in the program's own code and libraries only, without the
// system's share (which for a sleep includes putting it to sleep and
// waking it).
double user_cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec) / 1e6;
}

bool have_display() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

void fill_test_pattern(platform::Frame& frame) {
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      frame.pixels[y * frame.width + x] = static_cast<uint8_t>((x / 8 + y / 8) & 15);
    }
  }
}

// A window backend with an open window on a patterned screen.
struct OpenBackend {
  platform::Frame frame;
  std::unique_ptr<platform::SdlBackend> backend;
  bool open = false;

  explicit OpenBackend(int scale = 1) {
    platform::Options options;
    options.scale = scale;
    backend = std::make_unique<platform::SdlBackend>(options, std::vector<platform::ScriptItem>{});
    fill_test_pattern(frame);
    open = backend->open_display(frame);
  }
  // One key check as the program makes it: present, then look for a key.
  bool check() {
    backend->present(frame);
    return backend->key_waiting(nullptr);
  }
  void draw_step(int step) {
    frame.pixels[(step * 7) % (frame.width * frame.height)] ^= 15;
    ++frame.generation;
  }
};

// Drawing the whole screen into a picture at a whole factor, without the
// window system.
void BM_DrawWholePicture(benchmark::State& state) {
  platform::Frame frame;
  frame.height = static_cast<int>(state.range(1));
  fill_test_pattern(frame);
  const int scale = static_cast<int>(state.range(0));
  const int width = 640 * scale, height = 480 * scale;
  std::vector<uint32_t> picture(static_cast<size_t>(width) * height);
  uint32_t colours[16];
  platform::argb_colours(0, colours);
  for (auto _ : state) {
    platform::draw_picture_rows(frame, 0, frame.height - 1, colours,
                                {picture.data(), width, height, width * 4});
    benchmark::DoNotOptimize(picture.data());
  }
}
BENCHMARK(BM_DrawWholePicture)
    ->ArgNames({"scale", "rows"})
    ->Args({1, 480})
    ->Args({2, 480})
    ->Args({2, 350})
    ->Unit(benchmark::kMicrosecond);

// Drawing the whole screen into the picture that full screen shows on a
// monitor of that size: rows and columns mixed where they straddle.
void BM_DrawFullScreenPicture(benchmark::State& state) {
  platform::Frame frame;
  frame.height = static_cast<int>(state.range(2));
  fill_test_pattern(frame);
  const platform::PixelRect place =
      platform::picture_rect(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::vector<uint32_t> picture(static_cast<size_t>(place.width) * place.height);
  uint32_t colours[16];
  platform::argb_colours(0, colours);
  for (auto _ : state) {
    platform::draw_picture_rows(frame, 0, frame.height - 1, colours,
                                {picture.data(), place.width, place.height, place.width * 4});
    benchmark::DoNotOptimize(picture.data());
  }
}
BENCHMARK(BM_DrawFullScreenPicture)
    ->ArgNames({"w", "h", "rows"})
    ->Args({1366, 768, 480})
    ->Args({1920, 1080, 480})
    ->Args({1920, 1080, 350})
    ->Unit(benchmark::kMicrosecond);

// Presenting the whole screen in the window: drawing the picture and sending
// it to the window system.
void BM_PresentWholeScreen(benchmark::State& state) {
  if (!have_display()) return state.SkipWithError("no display");
  platform::SdlWindow window;
  platform::Frame frame;
  frame.height = static_cast<int>(state.range(1));
  fill_test_pattern(frame);
  if (!window.open(static_cast<int>(state.range(0)), false)) {
    return state.SkipWithError("no window");
  }
  for (auto _ : state) window.show(frame, true);
}
BENCHMARK(BM_PresentWholeScreen)
    ->ArgNames({"scale", "rows"})
    ->Args({1, 480})
    ->Args({2, 480})
    ->Args({2, 350})
    ->Unit(benchmark::kMicrosecond);

// Presenting a small change (one glyph-sized block), the common case.
void BM_PresentSmallChange(benchmark::State& state) {
  if (!have_display()) return state.SkipWithError("no display");
  platform::SdlWindow window;
  platform::Frame frame;
  fill_test_pattern(frame);
  if (!window.open(static_cast<int>(state.range(0)), false)) {
    return state.SkipWithError("no window");
  }
  window.show(frame, true);
  for (auto _ : state) {
    for (int y = 200; y < 223; ++y) {
      for (int x = 300; x < 313; ++x) frame.pixels[y * frame.width + x] ^= 15;
    }
    window.show(frame, false);
  }
}
BENCHMARK(BM_PresentSmallChange)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The program waits for a key and nothing is due: the share of one core it
// takes over the wall time, and how often it checks.
void BM_IdleKeyWaitCpu(benchmark::State& state) {
  if (!have_display()) return state.SkipWithError("no display");
  OpenBackend window;
  if (!window.open) return state.SkipWithError("no window");
  const double wall_s = 2.0;
  // Settle: the first present, and the idle wait taking over.
  for (const auto settle = Clock::now(); seconds_since(settle) < 0.3;) window.check();
  double cpu_s = 0;
  double checks = 0;
  for (auto _ : state) {
    const double cpu_before = cpu_seconds();
    const auto start = Clock::now();
    while (seconds_since(start) < wall_s) {
      window.check();
      ++checks;
    }
    cpu_s += cpu_seconds() - cpu_before;
  }
  const double total_wall_s = wall_s * static_cast<double>(state.iterations());
  state.counters["cpu_percent"] = 100.0 * cpu_s / total_wall_s;
  state.counters["checks_per_s"] = checks / total_wall_s;
  state.counters["cpu_us_per_check"] = 1e6 * cpu_s / checks;
}
BENCHMARK(BM_IdleKeyWaitCpu)->Iterations(2)->Unit(benchmark::kMillisecond);

// The step of a blink: a short delay, then a key check, with nothing drawn
// and no event: what one such wake-up costs the processor, in all and in
// the program's own code (a bare sleep of the system costs about 25 us of
// system time here).
void BM_EmptyWakeupCost(benchmark::State& state) {
  if (!have_display()) return state.SkipWithError("no display");
  OpenBackend window;
  if (!window.open) return state.SkipWithError("no window");
  window.check();
  double cpu_s = 0, user_s = 0;
  double wakeups = 0;
  for (auto _ : state) {
    const double cpu_before = cpu_seconds(), user_before = user_cpu_seconds();
    for (int i = 0; i < 200; ++i) {
      window.backend->present(window.frame);
      window.backend->delay_ms(5);
      window.check();
    }
    cpu_s += cpu_seconds() - cpu_before;
    user_s += user_cpu_seconds() - user_before;
    wakeups += 200;
  }
  state.counters["cpu_us_per_wakeup"] = 1e6 * cpu_s / wakeups;
  state.counters["user_us_per_wakeup"] = 1e6 * user_s / wakeups;
}
BENCHMARK(BM_EmptyWakeupCost)->Iterations(3)->Unit(benchmark::kMillisecond);

// A key check right after a delay, which does not sleep: the cost of
// looking at the window system's input when nothing came.
void BM_CheckAfterDelay(benchmark::State& state) {
  if (!have_display()) return state.SkipWithError("no display");
  OpenBackend window;
  if (!window.open) return state.SkipWithError("no window");
  window.check();
  for (auto _ : state) {
    window.backend->delay_ms(0);  // marks a delay: the check then does not sleep
    window.check();
  }
}
BENCHMARK(BM_CheckAfterDelay)->Unit(benchmark::kMicrosecond);

// A loop that draws a step and then checks for a key, as the game's fastest
// level does: the pace of its steps, and the share of a core it takes.
void BM_DrawStepLoop(benchmark::State& state) {
  if (!have_display()) return state.SkipWithError("no display");
  OpenBackend window(static_cast<int>(state.range(0)));
  if (!window.open) return state.SkipWithError("no window");
  const double wall_s = 2.0;
  double steps = 0;
  double cpu_s = 0;
  int step = 0;
  for (auto _ : state) {
    const double cpu_before = cpu_seconds();
    const auto start = Clock::now();
    while (seconds_since(start) < wall_s) {
      window.draw_step(step++);
      window.check();
      ++steps;
    }
    cpu_s += cpu_seconds() - cpu_before;
  }
  const double total_wall_s = wall_s * static_cast<double>(state.iterations());
  state.counters["ms_per_step"] = 1000.0 * total_wall_s / steps;
  state.counters["cpu_percent"] = 100.0 * cpu_s / total_wall_s;
}
BENCHMARK(BM_DrawStepLoop)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(2)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// How long a change drawn takes to reach the window while the program polls
// (arg 0) or sits in a delay (arg 1). The change is drawn just after a
// present, the worst moment, since the one before it holds it back.
void BM_ChangeReachesWindow(benchmark::State& state) {
  if (!have_display()) return state.SkipWithError("no display");
  OpenBackend window;
  if (!window.open) return state.SkipWithError("no window");
  const bool in_delay = state.range(0) == 1;
  std::vector<double> latencies_ms;
  int step = 0;
  for (auto _ : state) {
    // Keep drawing until a present has just shown the latest change.
    for (;;) {
      window.draw_step(step++);
      const uint32_t before = window.backend->shown_generation();
      window.check();
      if (window.backend->shown_generation() != before) break;
    }
    window.draw_step(step++);
    const uint32_t wanted = window.frame.generation;
    const auto drawn = Clock::now();
    while (window.backend->shown_generation() != wanted) {
      if (in_delay) {
        window.backend->present(window.frame);
        window.backend->delay_ms(20);
      } else {
        window.check();
      }
    }
    const auto shown = window.backend->last_present_time();
    latencies_ms.push_back(std::chrono::duration<double, std::milli>(shown - drawn).count());
  }
  double sum = 0;
  for (double ms : latencies_ms) sum += ms;
  state.counters["mean_ms"] = sum / static_cast<double>(latencies_ms.size());
  state.counters["max_ms"] = *std::max_element(latencies_ms.begin(), latencies_ms.end());
}
BENCHMARK(BM_ChangeReachesWindow)
    ->ArgName("in_delay")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// The real program in a window on a private X server, watched from outside
// while nobody types: the share of one core it takes and how often it wakes
// (from its own processor time and context switches, every thread counted),
// and when its screen changes (read from the server's framebuffer), which
// gives the steps of a blink and the delay of a menu's help text. Needs Xvfb;
// each scene runs KAVIRON_WINDOW_SECONDS seconds (10 when unset).
#include <benchmark/benchmark.h>
#include <signal.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/harness/program_run.h"
#include "tests/platform/window_watch.h"

namespace {

using window_watch::Clock;
using window_watch::ms_between;

double scene_seconds() {
  const char* text = std::getenv("KAVIRON_WINDOW_SECONDS");
  const double seconds = text ? std::atof(text) : 0;
  return seconds > 0 ? seconds : 10;
}

struct Scene {
  std::string keys;  // after the screen is ready; the keyboard takes over after them
  std::vector<std::string> options;
  double blink_step_ms = 0;  // the step of the blink on this screen, if one blinks
  bool help_text = false;    // the scene opens a menu whose help text comes after 5 s
};

void BM_WindowScene(benchmark::State& state, Scene scene) {
  window_watch::Display& display = window_watch::Display::get();
  if (!display.ready) return state.SkipWithError("no Xvfb with a framebuffer file");
  const double seconds = scene_seconds();
  for (auto _ : state) {
    const std::string dir = harness::scratch_dir("window-idle");
    // The title screen first, so that the window can be found; the scene's
    // keys then come while it is watched.
    harness::write_text_file(dir + "script.keys",
                             "wait 300\nshot " + dir + "ready.png\nwait 500\n" + scene.keys);
    std::vector<std::string> args{KAVIRON_BINARY, "--dir", dir, "--keys", dir + "script.keys"};
    args.insert(args.end(), scene.options.begin(), scene.options.end());
    const auto env =
        xvfb::environment({"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
                          {"DISPLAY=" + display.server.display(), "SDL_AUDIODRIVER=dummy",
                           std::string("DBUS_SESSION_BUS_ADDRESS=") + xvfb::kNoSessionBus});
    const std::vector<uint32_t> before = display.screen.snapshot();
    const pid_t pid = xvfb::spawn(args, env, dir + "out", dir + "err");
    if (pid <= 0 || !xvfb::wait_for_file(dir + "ready.png", 20000)) {
      return state.SkipWithError("the program did not start");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    window_watch::Watcher watcher(display.screen,
                                  window_watch::changed_area(display.screen, before));
    // The scene's screen is drawn after the pause; then it is left alone.
    const auto drawn = watcher.settle(scene.keys.empty() ? 1000 : 3000, 400);
    const window_watch::ProcessFigures first = window_watch::process_figures(pid);
    const auto start = Clock::now();
    std::vector<double> changes;
    for (auto now = start; ms_between(start, now) < seconds * 1000; now = Clock::now()) {
      if (watcher.changed()) changes.push_back(ms_between(drawn, now));
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const window_watch::ProcessFigures last = window_watch::process_figures(pid);
    const double wall_ms = ms_between(start, Clock::now());
    ::kill(pid, SIGTERM);
    xvfb::wait_for_exit(pid, 20000);

    state.counters["cpu_percent"] = 100.0 * (last.cpu_ms - first.cpu_ms) / wall_ms;
    state.counters["wakeups_per_s"] =
        static_cast<double>(last.wakeups - first.wakeups) * 1000.0 / wall_ms;
    // A step of the blink may reach the screen in two presents a few
    // milliseconds apart: changes closer than a fifth of a step are one.
    std::vector<double> steps;
    for (double t : changes) {
      if (steps.empty() || t - steps.back() > scene.blink_step_ms / 5) steps.push_back(t);
    }
    if (scene.blink_step_ms > 0 && steps.size() > 2) {
      double sum = 0, worst = 0;
      for (size_t i = 1; i < steps.size(); ++i) {
        const double error = std::abs(steps[i] - steps[i - 1] - scene.blink_step_ms);
        sum += error;
        worst = std::max(worst, error);
      }
      state.counters["blink_err_ms_mean"] = sum / static_cast<double>(steps.size() - 1);
      state.counters["blink_err_ms_max"] = worst;
    }
    if (scene.help_text) {
      state.counters["help_after_ms"] = changes.empty() ? -1 : changes.front();
    }
  }
}

const std::string kLesson1Letter = "key Enter\ntype 1\nkey Enter\nkey Enter\nkey Enter\n";

BENCHMARK_CAPTURE(BM_WindowScene, title, Scene{})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowScene, main_menu, Scene{"key Enter\n", {}, 0, true})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowScene, blinking_key, Scene{kLesson1Letter, {}, 300})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// A wrong key sounds the speaker once; the sound device stays open after it.
BENCHMARK_CAPTURE(BM_WindowScene, blinking_key_after_a_beep,
                  Scene{kLesson1Letter + "type x\n", {}, 300})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowScene, blinking_ring,
                  Scene{"key Enter\ntype 7\nkey Enter\nkey Enter\n", {}, 300})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowScene, full_screen, Scene{"", {"--fullscreen"}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

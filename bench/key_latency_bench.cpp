// SPDX-License-Identifier: GPL-2.0-or-later
// Key to screen, as a person sees it: the real program in a window on
// Xvfb, keys pressed through the X server's XTEST extension, and the time
// from a press until the server's framebuffer (Xvfb -fbdir, its file
// mapped and polled every 100 microseconds) changes where that key should
// change it. Lesson 1 while a key blinks (a wrong key turns the blink over
// at once), a drill line of lesson 2 and passage practice (a key and Back
// Space in turn move the cursor), the editor (a letter and Back Space), the
// game at level 5 (a wrong key changes the points) and the main menu (Down
// and Up move the ring). Needs Xvfb with XTEST; skipped without them. With
// KAVIRON_LATENCY_LIST set, each press's time goes to standard error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "tests/harness/program_run.h"
#include "tests/platform/window_session.h"
#include "tests/platform/window_watch.h"

namespace {

using window_watch::Clock;
using window_watch::ms_between;
using window_watch::Rect;

constexpr int kPresses = 48;
// A press whose change has not come by then counts as missed.
constexpr double kNoChangeMs = 250;

struct Scene {
  std::string keys;                  // from the title screen to the scene
  std::vector<std::string> pressed;  // the keys pressed, in turn
  Rect area;                 // where they change the window; empty: where it changes by itself
  std::string passage = {};  // a passage file P.KAV for the scene
  int gap_ms = 40;           // after a press's change, before the next press may come
};

// Waits until the area has not changed for quiet_ms (at most limit_ms): a
// press then is not met by a change of the screen's own, such as a blink's
// next step, before the key's.
void wait_until_quiet(window_watch::Watcher& watcher, double quiet_ms, double limit_ms) {
  const auto start = Clock::now();
  auto last = start;
  for (auto now = start; ms_between(start, now) < limit_ms; now = Clock::now()) {
    if (watcher.changed()) last = now;
    if (ms_between(last, now) >= quiet_ms) return;
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
}

// Where the window changes by itself within ms.
Rect changing_area(const window_watch::Framebuffer& screen, double ms) {
  const std::vector<uint32_t> before = screen.snapshot();
  Rect all{screen.width(), screen.height(), -1, -1};
  for (const auto start = Clock::now(); ms_between(start, Clock::now()) < ms;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const Rect r = window_watch::changed_area(screen, before);
    if (r.empty()) continue;
    all.left = std::min(all.left, r.left), all.right = std::max(all.right, r.right);
    all.top = std::min(all.top, r.top), all.bottom = std::max(all.bottom, r.bottom);
  }
  return all;
}

double percentile(std::vector<double> sorted, double share) {
  std::sort(sorted.begin(), sorted.end());
  const size_t at = static_cast<size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(at, sorted.size() - 1)];
}

void BM_KeyToScreen(benchmark::State& state, Scene scene) {
  window_watch::Display& display = window_watch::Display::get();
  if (!display.ready) return state.SkipWithError("no Xvfb with a framebuffer file");
  const window_watch::Framebuffer& screen = display.screen;
  for (auto _ : state) {
    const std::string dir = harness::scratch_dir("key-latency");
    if (!scene.passage.empty()) harness::write_text_file(dir + "P.KAV", scene.passage);
    window_session::Session session;
    std::string why;
    // A loaded machine may be slow to bring the window up: a second try.
    if (!session.start(display.server.display(), dir, {}, why) &&
        !session.start(display.server.display(), harness::scratch_dir("key-latency-again"), {},
                       why)) {
      return state.SkipWithError(why.c_str());
    }
    std::string bad;
    if (!session.type(scene.keys, bad)) return state.SkipWithError(("cannot type " + bad).c_str());
    Rect area = scene.area;
    if (area.empty()) {
      area = changing_area(screen, 1500);
      if (area.empty()) return state.SkipWithError("nothing blinks");
    } else {
      area = {area.left + session.left(), area.top + session.top(), area.right + session.left(),
              area.bottom + session.top()};
    }
    window_watch::Watcher watcher(screen, area);
    std::mt19937 random(7);
    std::vector<double> latencies;
    int missed = 0;
    for (int i = 0; i < kPresses; ++i) {
      xtest::Chord chord;
      xtest::chord_of_name(scene.pressed[static_cast<size_t>(i) % scene.pressed.size()], chord);
      wait_until_quiet(watcher, 60, 3000);
      xtest::Keyboard::sleep_ms(std::uniform_int_distribution<int>(0, 30)(random));
      watcher.changed();
      for (unsigned m : chord.modifiers) session.keyboard.press(m);
      session.keyboard.press(chord.code);
      const auto pressed = Clock::now();
      double latency = -1;
      for (auto now = pressed; ms_between(pressed, now) < kNoChangeMs; now = Clock::now()) {
        if (watcher.changed()) {
          latency = ms_between(pressed, now);
          break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
      }
      xtest::Keyboard::sleep_ms(
          std::max(0, 8 - static_cast<int>(ms_between(pressed, Clock::now()))));
      session.keyboard.release(chord.code);
      for (unsigned m : chord.modifiers) session.keyboard.release(m);
      if (latency < 0) {
        ++missed;
      } else {
        latencies.push_back(latency);
        if (std::getenv("KAVIRON_LATENCY_LIST")) std::fprintf(stderr, "%d %.2f\n", i, latency);
      }
      xtest::Keyboard::sleep_ms(scene.gap_ms);
    }
    if (latencies.empty()) return state.SkipWithError("no key changed the screen");
    double sum = 0;
    for (double ms : latencies) sum += ms;
    state.counters["keys"] = static_cast<double>(latencies.size());
    state.counters["missed"] = missed;
    state.counters["mean_ms"] = sum / static_cast<double>(latencies.size());
    state.counters["p90_ms"] = percentile(latencies, 0.9);
    state.counters["p99_ms"] = percentile(latencies, 0.99);
    state.counters["max_ms"] = *std::max_element(latencies.begin(), latencies.end());
  }
}

// Two lines of a passage in display codes, "That is the rule" and "the
// peace to her"; 'v' types its first letter. Its one mark makes it a
// pointed passage, so practice first asks whether the marks are typed too
// (the scene says no).
const std::string kPassage =
    "\x84\x8C\x8B\x84 \x80\x8C\r\n \x9C     \n"
    "\x99\x8C\x85\x9A \x8C\x84\r\n       \n";

// The text rows of the lessons, the passage and the editor, above the
// keyboard picture; the game's points; the main menu's items.
constexpr Rect kTextRows{0, 40, 639, 240};
constexpr Rect kEditorRows{0, 0, 639, 240};
constexpr Rect kPoints{0, 32, 140, 112};
constexpr Rect kMainMenu{0, 0, 330, 372};

BENCHMARK_CAPTURE(BM_KeyToScreen, lesson1_blinking_key,
                  Scene{"key Enter\ntype 1\nkey Enter\nwait 100\nkey Enter\nwait 100\nkey Enter\n"
                        "wait 300\n",
                        {"1"},
                        {}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyToScreen, lesson2_drill_line,
                  Scene{"key Enter\ntype 2\nkey Enter\nwait 100\nkey Enter\nkey Enter\nkey Enter\n"
                        "key Enter\nkey Enter\nkey Enter\nwait 300\n",
                        {"a", "Backspace"},
                        kTextRows})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyToScreen, passage_practice,
                  Scene{"key Enter\ntype 5\nkey Enter\nwait 100\nkey Enter\nwait 100\nkey Enter\n"
                        "wait 100\ntype n\nkey Enter\nwait 100\nkey Enter\nwait 1000\n",
                        {"v", "Backspace"},
                        kEditorRows,
                        kPassage})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyToScreen, editor,
                  Scene{
                      "key Enter\ntype 6\nkey Enter\nwait 300\n", {"a", "Backspace"}, kEditorRows})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyToScreen, game_level5,
                  Scene{"key Enter\ntype 7\nkey Enter\nwait 100\ntype 3\nkey Enter\nwait 100\n"
                        "type 5\nkey Enter\nwait 300\n",
                        {"1"},
                        kPoints,
                        {},
                        250})  // a miss beeps for 120 ms and drops the keys typed meanwhile
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyToScreen, main_menu,
                  Scene{"key Enter\nwait 300\n", {"Down", "Up"}, kMainMenu})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

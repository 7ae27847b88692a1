// SPDX-License-Identifier: GPL-2.0-or-later
// How long a Letter invaders letter takes to fall the full height of the
// VGA screen (440 pixel rows) at levels 1, 5 and 10: on the headless
// backend's virtual clock, where each empty key check between rows lets a
// millisecond pass, and in a real window, where the check waits briefly for
// the window system (run under Xvfb: xvfb-run -a build/bench/kaviron_bench
// --benchmark_filter=LetterFall; without a display the window runs are
// skipped).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "display/kit.h"
#include "display/text_draw.h"
#include "game/game_level.h"
#include "game/letter_drop.h"
#include "platform/platform.h"
#include "tests/harness/headless_screen.h"
#include "tests/harness/program_state.h"

namespace {

constexpr int kFullFallRows = 440;  // the VGA height less one letter's pitch

// A letter at the head of the Aleph column, ready to fall.
void draw_letter() {
  kit::cleardevice();
  hebrew::set_text_scale(1);
  hebrew::set_text_colors(14, 0);
  kit::moveto(639, 1);
  hebrew::draw_glyph(128);
}

void fall_once(int level) {
  draw_letter();
  int steps = kFullFallRows;
  game::drop_letter_block(616, 0, 631, 44, steps, game::delay_for_level(level));
}

void BM_LetterFallHeadless(benchmark::State& state) {
  // A key far in the future keeps the script from running out meanwhile.
  const std::string script = "/tmp/kaviron-fall-bench.keys";
  std::ofstream(script) << "wait 1000000000\nkey Esc\n";
  harness::HeadlessScreen screen(false, script);
  const int level = static_cast<int>(state.range(0));
  int64_t virtual_ms = 0;
  for (auto _ : state) {
    const int64_t start = platform::now_ms();
    fall_once(level);
    virtual_ms += platform::now_ms() - start;
  }
  state.counters["virtual_ms"] =
      static_cast<double>(virtual_ms) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LetterFallHeadless)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(5)
    ->Arg(10)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_LetterFallWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) return state.SkipWithError("no display");
  harness::reset_program_state();
  platform::Options options;
  std::string error;
  if (!platform::start(options, error)) return state.SkipWithError(error.c_str());
  int driver = kit::kDetect, mode = kit::kVgaHi;
  kit::initgraph(driver, mode);
  const int level = static_cast<int>(state.range(0));
  for (auto _ : state) fall_once(level);
  kit::closegraph();
  platform::stop();
  harness::reset_program_state();
}
BENCHMARK(BM_LetterFallWindow)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(5)
    ->Arg(10)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

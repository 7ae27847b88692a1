// SPDX-License-Identifier: GPL-2.0-or-later
// The kit's round shapes on the headless screen: arcs and pie slices of the
// sizes the program draws (the corners of keys, buttons and menus), drawn
// again and again as the program does, and drawn new each time; and a whole
// key's rounded box, which a highlighted key redraws.
#include <benchmark/benchmark.h>

#include "display/kit.h"
#include "tests/harness/headless_screen.h"
#include "toolkit/boxes.h"

namespace {

// Each benchmark opens the headless screen through the harness, which stops
// it with the reason (an exception) when the backend or the kit fails.

// arg 0: the radius; arg 1: the angles swept (90 a corner, 360 a circle).
void BM_Arc(benchmark::State& state) {
  const harness::HeadlessScreen screen;
  const int radius = static_cast<int>(state.range(0));
  const int sweep = static_cast<int>(state.range(1));
  kit::setcolor(15);
  for (auto _ : state) kit::arc(320, 240, 90, 90 + sweep, radius);
}
BENCHMARK(BM_Arc)
    ->ArgNames({"radius", "sweep"})
    ->Args({6, 90})
    ->Args({30, 90})
    ->Args({30, 360})
    ->Args({200, 45});

void BM_Pieslice(benchmark::State& state) {
  const harness::HeadlessScreen screen;
  const int radius = static_cast<int>(state.range(0));
  const int sweep = static_cast<int>(state.range(1));
  kit::setcolor(15);
  kit::setfillstyle(kit::kSolidFill, 4);
  for (auto _ : state) kit::pieslice(320, 240, 90, 90 + sweep, radius);
}
BENCHMARK(BM_Pieslice)
    ->ArgNames({"radius", "sweep"})
    ->Args({6, 90})
    ->Args({30, 90})
    ->Args({30, 360})
    ->Args({200, 45})
    ->Unit(benchmark::kMicrosecond);

// Shapes drawn once each (a new radius every time, more than are kept), so
// every one is worked out afresh: what a shape costs the first time.
void BM_ArcAndPiesliceNewShapes(benchmark::State& state) {
  const harness::HeadlessScreen screen;
  kit::setcolor(15);
  kit::setfillstyle(kit::kSolidFill, 4);
  int radius = 0;
  for (auto _ : state) {
    radius = radius % 100 + 1;
    kit::pieslice(320, 240, 90, 180, radius);
    kit::arc(320, 240, 90, 180, radius);
  }
}
BENCHMARK(BM_ArcAndPiesliceNewShapes)->Unit(benchmark::kMicrosecond);

// One key of the on-screen keyboard: a filled rounded box of 36 x 33 pixels.
void BM_FilledKeyBox(benchmark::State& state) {
  const harness::HeadlessScreen screen;
  kit::setcolor(15);
  kit::setfillstyle(kit::kSolidFill, 2);
  for (auto _ : state) toolkit::draw_rounded_box({300, 200, 336, 233}, 6, true);
}
BENCHMARK(BM_FilledKeyBox)->Unit(benchmark::kMicrosecond);

}  // namespace

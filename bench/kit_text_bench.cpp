// SPDX-License-Identifier: GPL-2.0-or-later
// Kit text: an 80-character line drawn with outtextxy in the 8 x 8 font and
// in the triplex stroked font, on the headless screen.
#include <benchmark/benchmark.h>

#include <string>

#include "display/kit.h"
#include "platform/platform.h"
#include "tests/harness/headless_screen.h"

namespace {

const char* eighty_characters() {
  static const std::string line =
      "The quick brown fox jumps over the lazy dog while 0123456789 keys light up here.";
  return line.c_str();
}

void draw_line(benchmark::State& state, int font, int size) {
  const harness::HeadlessScreen screen;
  const char* line = eighty_characters();
  kit::settextstyle(font, 0, size);
  kit::settextjustify(kit::kLeftText, kit::kTopText);
  kit::setcolor(15);
  for (auto _ : state) {
    kit::outtextxy(0, 200, line);
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::to_string(kit::textwidth(line)) + " pixels wide");
}

void BM_OuttextxyDefaultFont80(benchmark::State& state) {
  draw_line(state, kit::kDefaultFont, 0);
}
void BM_OuttextxyTriplex80(benchmark::State& state) {
  draw_line(state, kit::kTriplexFont, 1);
}
void BM_OuttextxyTriplexSize4_80(benchmark::State& state) {
  draw_line(state, kit::kTriplexFont, 4);
}

BENCHMARK(BM_OuttextxyDefaultFont80);
BENCHMARK(BM_OuttextxyTriplex80);
BENCHMARK(BM_OuttextxyTriplexSize4_80);

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// Drawing and measuring a full 88-character Hebrew line with vowel marks
// and dagesh dots, in both screen fonts.
#include <benchmark/benchmark.h>

#include <string>

#include "display/keyboard_map.h"
#include "display/kit.h"
#include "display/screen_font.h"
#include "display/text_draw.h"
#include "platform/platform.h"
#include "tests/harness/headless_screen.h"

namespace {

// Pointed words, repeated and cut to 88 characters.
const char kLine[] = "cgmnl, vfu, phur tw, vnak, ktgrn, scuk, hmhtv, ktnhi, lphv, ucrtav, pgnh";
const char kMarks[] = {'\xA5', '\x9E', '\xA4', '\xA4', '\x9C', '\x20', '\x20', '\xA1', '\xA8'};

struct Line {
  std::string keys, vowels;
  Line() {
    while (keys.size() < 88) keys += kLine;
    keys.resize(88);
    for (size_t i = 0; i < keys.size(); ++i) vowels += keys[i] == ' ' ? ' ' : kMarks[i % 9];
  }
};

// A 640 x 480 screen on the headless backend with the text state ready.
struct TextScreen {
  harness::HeadlessScreen screen;
  TextScreen() { hebrew::set_text_colors(14, 1); }
};

void select_font(const benchmark::State& state) {
  hebrew::select_screen_font(state.range(0) == 0 ? &hebrew::block_font : &hebrew::script_font);
}

void BM_DrawLineWithMarks(benchmark::State& state) {
  const TextScreen screen;
  select_font(state);
  const Line line;
  // The line is about 1000 pixels wide at scale 0, so its right end starts
  // beyond the screen and every glyph is drawn (pixels off the screen are
  // clipped one by one, as they are on the screen's edges).
  const int right = hebrew::key_text_width(line.keys.c_str()) + 4;
  for (auto _ : state) {
    hebrew::draw_key_text_at(right, 100, line.keys.c_str());
    kit::moveto(right, 100);
    hebrew::draw_key_vowel_row(line.keys.c_str(), line.vowels.c_str());
  }
  state.SetItemsProcessed(state.iterations() * 88);
}
BENCHMARK(BM_DrawLineWithMarks)->Arg(0)->Arg(1);

void BM_MeasureLine(benchmark::State& state) {
  const TextScreen screen;
  select_font(state);
  const Line line;
  for (auto _ : state) benchmark::DoNotOptimize(hebrew::key_text_width(line.keys.c_str()));
  state.SetItemsProcessed(state.iterations() * 88);
}
BENCHMARK(BM_MeasureLine)->Arg(0)->Arg(1);

}  // namespace

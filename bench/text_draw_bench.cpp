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

void open_screen() {
  platform::reset();
  kit::reset();
  platform::Options options;
  options.headless = true;
  std::string error;
  platform::start(options, error);
  int driver = kit::kDetect, mode = kit::kVgaHi;
  kit::initgraph(driver, mode);
  keymap::build_keyboard_map();
  hebrew::reset_text_state();
  hebrew::set_text_colors(14, 1);
}

void close_screen() {
  hebrew::reset_screen_font();
  kit::closegraph();
  kit::reset();
  platform::reset();
}

void select_font(const benchmark::State& state) {
  hebrew::select_screen_font(state.range(0) == 0 ? &hebrew::block_font : &hebrew::script_font);
}

void BM_DrawLineWithMarks(benchmark::State& state) {
  open_screen();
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
  close_screen();
}
BENCHMARK(BM_DrawLineWithMarks)->Arg(0)->Arg(1);

void BM_MeasureLine(benchmark::State& state) {
  open_screen();
  select_font(state);
  const Line line;
  for (auto _ : state) benchmark::DoNotOptimize(hebrew::key_text_width(line.keys.c_str()));
  state.SetItemsProcessed(state.iterations() * 88);
  close_screen();
}
BENCHMARK(BM_MeasureLine)->Arg(0)->Arg(1);

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// Why the help viewer scrolls by moving a band of pixel rows and the timer
// box redraws only the characters that changed: a page of help drawn line
// by line against one line scrolled in, and a clock tick against the whole
// timer box drawn again.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "display/keyboard_map.h"
#include "display/kit.h"
#include "display/row_band.h"
#include "display/text_draw.h"
#include "editor/help/help_line.h"
#include "lessons/keyboard/on_screen_keyboard.h"
#include "lessons/passages/typing_clock.h"
#include "tests/harness/headless_screen.h"
#include "toolkit/toolkit_style.h"

namespace {

// The VGA text area of the help window.
constexpr int kLeft = 99, kTop = 125;

const std::vector<std::string>& help_page() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> page = {
        "\\WGames",      "", "", "\\TLetter invaders\\K: Hebrew letters fall down the",
        "\\HZMFN\\n] i", ""};
    while (page.size() < 19) page.push_back("screen in columns. Type each letter before it lands.");
    return page;
  }();
  return lines;
}

void fill_area(int y0, int y1) {
  kit::setfillstyle(kit::kSolidFill, 7);
  kit::bar(kLeft, y0, kLeft + 440, y1);
}

// The colour carries from line to line, as in the viewer.
void draw_line(const std::string& line, int row, int& color) {
  const editor::HelpTextArea area;
  kit::setviewport(kLeft, kTop, kLeft + area.width, kTop + area.bottom() - 1, true);
  editor::draw_help_line(line, row * area.line_height, area, color);
  kit::setviewport(0, 0, kit::getmaxx(), kit::getmaxy(), true);
}

void BM_HelpPageDrawn(benchmark::State& state) {
  harness::HeadlessScreen screen;
  hebrew::set_text_colors(14, 7);
  int color = editor::kHelpStartColor;
  for (auto _ : state) {
    fill_area(kTop, kTop + 227);
    for (int row = 0; row < 19; ++row) draw_line(help_page()[row], row, color);
  }
}
BENCHMARK(BM_HelpPageDrawn);

void BM_HelpLineScrolledIn(benchmark::State& state) {
  harness::HeadlessScreen screen;
  hebrew::set_text_colors(14, 7);
  int next = 0;
  int color = editor::kHelpStartColor;
  for (auto _ : state) {
    kit::move_row_band(96, kTop + 12, 543, kTop + 227, -12);
    fill_area(kTop + 216, kTop + 227);
    draw_line(help_page()[next], 18, color);
    next = (next + 1) % 19;
  }
}
BENCHMARK(BM_HelpLineScrolledIn);

// The keyboard picture's cache goes to a folder of the benchmark's own.
harness::HeadlessOptions keyboard_screen() {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kaviron-clock-bench";
  std::filesystem::create_directories(dir);
  return harness::HeadlessOptions{.program_dir = dir.string() + "/"};
}

void set_up_keyboard(lessons::TypingClock& clock) {
  toolkit::init_toolkit_geometry();
  int top = 0, bottom = 0;
  lessons::draw_keyboard(10, top, bottom, true);
  clock.reset();
}

void BM_ClockTick(benchmark::State& state) {
  harness::HeadlessScreen screen(keyboard_screen());
  lessons::TypingClock clock;
  set_up_keyboard(clock);
  for (auto _ : state) clock.tick();
}
BENCHMARK(BM_ClockTick);

void BM_TimerBoxWhole(benchmark::State& state) {
  harness::HeadlessScreen screen(keyboard_screen());
  lessons::TypingClock clock;
  set_up_keyboard(clock);
  char shown[lessons::kClockTextBytes] = "00:00";
  for (auto _ : state) {
    char next[lessons::kClockTextBytes];
    lessons::clock_text(clock.elapsed(), next);
    lessons::draw_timer_box(lessons::kWholeBox, shown, next);
  }
}
BENCHMARK(BM_TimerBoxWhole);

}  // namespace

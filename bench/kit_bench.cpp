// SPDX-License-Identifier: GPL-2.0-or-later
// The graphics kit's heavy primitives on the headless screen: a glyph-sized
// polygon fill, the keyboard picture put back as an image, and reading it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "display/kit.h"
#include "platform/platform.h"
#include "tests/harness/headless_screen.h"

namespace {

// A 640 x 480 screen on the headless backend, open for the whole run.
void open_screen() {
  static const harness::HeadlessScreen* const screen = new harness::HeadlessScreen();
  (void)screen;
}

// A 20-point outline like a stroked glyph's, inside a 13 x 23 box: a wavy
// ring, so the fill meets concave edges and several spans a row.
std::vector<kit::Point> glyph_polygon(int left, int top) {
  std::vector<kit::Point> points;
  for (int i = 0; i < 20; ++i) {
    const double angle = 2 * std::numbers::pi * i / 20;
    const double radius = (i % 2 == 0) ? 1.0 : 0.6;
    points.push_back({left + 6 + static_cast<int>(std::lround(6 * radius * std::cos(angle))),
                      top + 11 + static_cast<int>(std::lround(11 * radius * std::sin(angle)))});
  }
  return points;
}

void BM_FillpolyGlyph(benchmark::State& state) {
  open_screen();
  const std::vector<kit::Point> polygon = glyph_polygon(300, 200);
  kit::setfillstyle(kit::kSolidFill, 14);
  kit::setcolor(15);
  for (auto _ : state) {
    kit::fillpoly(static_cast<int>(polygon.size()), polygon.data());
  }
}
BENCHMARK(BM_FillpolyGlyph)->Unit(benchmark::kMicrosecond);

// The on-screen keyboard picture: 612 x 201 pixels.
constexpr int kPictureLeft = 14, kPictureTop = 251, kPictureRight = 625, kPictureBottom = 451;

void BM_PutimageKeyboardPicture(benchmark::State& state) {
  open_screen();
  const int operation = static_cast<int>(state.range(0));
  std::vector<uint8_t> image(
      kit::imagesize(kPictureLeft, kPictureTop, kPictureRight, kPictureBottom));
  kit::getimage(kPictureLeft, kPictureTop, kPictureRight, kPictureBottom, image.data());
  for (auto _ : state) {
    kit::putimage(kPictureLeft, kPictureTop, image.data(), operation);
  }
  state.counters["image_bytes"] = static_cast<double>(image.size());
}
BENCHMARK(BM_PutimageKeyboardPicture)
    ->ArgName("operation")
    ->Arg(kit::kCopyPut)
    ->Arg(kit::kXorPut)
    ->Unit(benchmark::kMicrosecond);

void BM_GetimageKeyboardPicture(benchmark::State& state) {
  open_screen();
  std::vector<uint8_t> image(
      kit::imagesize(kPictureLeft, kPictureTop, kPictureRight, kPictureBottom));
  for (auto _ : state) {
    kit::getimage(kPictureLeft, kPictureTop, kPictureRight, kPictureBottom, image.data());
    benchmark::DoNotOptimize(image.data());
  }
}
BENCHMARK(BM_GetimageKeyboardPicture)->Unit(benchmark::kMicrosecond);

}  // namespace

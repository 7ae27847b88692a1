// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/print_fonts/placement.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace printfont {

namespace {

// Free space kept round a dot: 0.006 inch, at least one dot.
constexpr double kClearInches = 0.006;

struct Run {
  int start, end;  // columns, end excluded
};

// Runs of columns holding ink in rows top to bottom (end excluded).
std::vector<Run> ink_columns(const Dots& d, int top, int bottom) {
  std::vector<Run> runs;
  bool in_run = false;
  for (int x = d.x0; x <= d.x1(); ++x) {
    bool ink = false;
    for (int y = top; y < bottom && !ink && x < d.x1(); ++y) ink = d.at(x, y);
    if (ink && !in_run) runs.push_back({x, x});
    if (!ink && in_run) runs.back().end = x;
    in_run = ink;
  }
  return runs;
}

// True when every row from top to bottom has ink between columns left and
// right (right excluded).
bool inked(const Dots& d, int left, int right, int top, int bottom) {
  for (int y = top; y < bottom; ++y) {
    bool ink = false;
    for (int x = left; x < right && !ink; ++x) ink = d.at(x, y);
    if (!ink) return false;
  }
  return true;
}

// True when every column from left to right has ink between rows top and
// bottom (bottom excluded).
bool inked_columns(const Dots& d, int left, int right, int top, int bottom) {
  for (int x = left; x < right; ++x) {
    bool ink = false;
    for (int y = top; y < bottom && !ink; ++y) ink = d.at(x, y);
    if (!ink) return false;
  }
  return true;
}

}  // namespace

Placer::Placer(Resolution r)
    : r_(r),
      clear_x_(std::max(1, static_cast<int>(std::lround(kClearInches * r.x_dpi)))),
      clear_y_(std::max(1, static_cast<int>(std::lround(kClearInches * r.y_dpi)))) {}

bool Placer::clear(const Dots& letter, int x, int y, int width, int height) const {
  return clear(letter, x, y, width, height, clear_x_, clear_y_);
}

bool Placer::clear(const Dots& letter, int x, int y, int width, int height, int around_x,
                   int around_y) const {
  for (int row = y - around_y; row < y + height + around_y; ++row) {
    for (int col = x - around_x; col < x + width + around_x; ++col) {
      if (letter.at(col, row)) return false;
    }
  }
  return true;
}

int Placer::left_of(const Dots& letter, const Dots& dot) const {
  const std::vector<Run> runs = ink_columns(letter, dot.y0 - clear_y_, dot.y1() + clear_y_);
  const int leftmost = runs.empty() ? letter.x0 : runs.front().start;
  return leftmost - 2 * clear_x_ - dot.width;
}

int Placer::over_arm(const Dots& letter, const Dots& dot, bool right) const {
  const int band = std::max(1, letter.height / 4);
  const std::vector<Run> runs = ink_columns(letter, letter.y0, letter.y0 + band);
  if (runs.size() < 2) {
    // A Shin written as one loop: the dots go over its two ends.
    return right ? letter.x1() - dot.width : letter.x0;
  }
  const Run& arm = right ? runs.back() : runs.front();
  return (arm.start + arm.end) / 2 - dot.width / 2;
}

Placement Placer::inside(const Dots& letter, const Dots& mark, int body) const {
  // In the letter's counter when the mark fits there: the free place nearest
  // the middle of the body with ink on three of its sides.
  const double mid_y = -body / 2.0;
  const double mid_x = (letter.x0 + letter.x1()) / 2.0;
  bool found = false;
  Placement best{0, 0};
  double best_distance = 1e9;
  for (int y = -body; y + mark.height <= 0; ++y) {
    for (int x = letter.x0; x + mark.width <= letter.x1(); ++x) {
      if (!clear(letter, x, y, mark.width, mark.height, 1, 1)) continue;
      const int sides = inked(letter, letter.x0, x, y, y + mark.height) +
                        inked(letter, x + mark.width, letter.x1(), y, y + mark.height) +
                        inked_columns(letter, x, x + mark.width, letter.y0, y) +
                        inked_columns(letter, x, x + mark.width, y + mark.height, letter.y1());
      if (sides < 3) continue;
      const double dx = (x + mark.width / 2.0 - mid_x) / r_.x_dpi;
      const double dy = (y + mark.height / 2.0 - mid_y) / r_.y_dpi;
      if (std::hypot(dx, dy) < best_distance) {
        best_distance = std::hypot(dx, dy);
        best = {x, y};
        found = true;
      }
    }
  }
  if (found) return best;
  // An open letter (the block final Kaph): centred between its left end and
  // its stem, just under half way up the body.
  const int top = -body * 45 / 100 - mark.height / 2;
  const std::vector<Run> runs = ink_columns(letter, top - clear_y_, top + mark.height + clear_y_);
  const int right = runs.empty() ? letter.x1() : runs.back().start;
  return {(letter.x0 + right) / 2 - mark.width / 2, top};
}

Placement Placer::dagesh(const Dots& letter, const Dots& dot, int body) const {
  // The middle of the letter's ink within the body.
  int left = letter.x1(), right = letter.x0, top = 0, bottom = -body;
  for (int y = std::max(letter.y0, -body); y < std::min(letter.y1(), 0); ++y) {
    for (int x = letter.x0; x < letter.x1(); ++x) {
      if (!letter.at(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  const double mid_x = (left + right) / 2.0, mid_y = (top + bottom) / 2.0;
  Placement best{letter.x0 - dot.width - 2 * clear_x_, -body / 2 - dot.height / 2};
  double best_distance = 1e9;
  for (int y = -body + clear_y_; y + dot.height + clear_y_ <= 0; ++y) {
    for (int x = letter.x0 - dot.width - 2 * clear_x_; x <= letter.x1(); ++x) {
      if (!clear(letter, x, y, dot.width, dot.height)) continue;
      const double dx = (x + dot.width / 2.0 - mid_x) / r_.x_dpi;
      const double dy = (y + dot.height / 2.0 - mid_y) / r_.y_dpi;
      // Beside a letter with no room inside (a Vav, a slanting Nun) the dot
      // goes to its left, as a shuruk does.
      const double distance = std::hypot(dx, dy) + (dx > 0 ? dx : 0);
      if (distance < best_distance) {
        best_distance = distance;
        best = {x, y};
      }
    }
  }
  return best;
}

}  // namespace printfont

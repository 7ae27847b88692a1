// SPDX-License-Identifier: GPL-2.0-or-later
// Where a dot or a mark goes on a letter that the face has no composed form
// for: the dagesh in the letter's free space, the holam left of the Lamed,
// the shin and sin dots over the arms, a mark inside the final Kaph.
#pragma once

#include "tools/print_fonts/dots.h"
#include "tools/print_fonts/glyph_set.h"

namespace printfont {

struct Placement {
  int x, y;  // the placed dots' first column and row
};

class Placer {
 public:
  explicit Placer(Resolution r);
  // The column for dot (starting at column 0) left of the letter's ink in
  // the dot's rows, a clear gap between them.
  int left_of(const Dots& letter, const Dots& dot) const;
  // The column for dot centred over the letter's right or left arm.
  int over_arm(const Dots& letter, const Dots& dot, bool right) const;
  // Mark inside the letter: in its counter if it fits there, else centred in
  // the space left of its stem, about half way up the body of body rows.
  Placement inside(const Dots& letter, const Dots& mark, int body) const;
  // Dot (first row 0) at the free place nearest the middle of the letter's
  // body, clear of its ink all round.
  Placement dagesh(const Dots& letter, const Dots& dot, int body) const;

 private:
  // No ink of the letter on the box at x, y or the dots kept free round it.
  bool clear(const Dots& letter, int x, int y, int width, int height) const;
  bool clear(const Dots& letter, int x, int y, int width, int height, int around_x,
             int around_y) const;

  Resolution r_;
  int clear_x_, clear_y_;  // dots kept free round a placed dot
};

}  // namespace printfont

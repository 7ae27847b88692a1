// SPDX-License-Identifier: GPL-2.0-or-later
// Fitting outlines to the glyph grid: placing them in the advance width and
// the zones of the grid, then finding integer polygons (at most 5, each of at
// most 49 distinct points) whose drawing at the three scales best matches
// the outline's coverage.
#pragma once

#include "tools/screen_fonts/geometry.h"
#include "tools/screen_fonts/outline.h"

namespace fontgen {

struct Frame {
  double ink_left = 0, ink_right = 13;  // continuous grid x of the ink
  double body_height = 1000;            // face units from the baseline to the body top
  double baseline = 17, body_top = 4;   // continuous grid y
  double top_limit = 0, bottom_limit = 20;
  double max_stretch = 1.25;  // widest horizontal scale against the vertical one
  double x_nudge = 0, y_nudge = 0;
  bool align_right = true;   // a glyph narrower than its cell: against the pen, or centred
  bool rise_allowed = true;  // false: a letter taller than the body is scaled into it
  // When set, the outline's whole height is stretched over these grid rows.
  int rows_top = -1, rows_bottom = -1;
};

// The rows a glyph's polygons may use.
struct RowLimits {
  int top = 0, bottom = 22;
};

// Face units (y up) to continuous grid units, squeezing ascenders and
// descenders that would leave their zones.
std::vector<ContourF> place(const std::vector<ContourF>& contours, const Frame& frame);

// Integer polygons for placed contours: solids first, then holes, then
// solids inside holes.
std::vector<Polygon> fit(const std::vector<ContourF>& placed, RowLimits rows);

// The weighted difference between the drawing of shapes and the coverage.
double mismatch(const std::vector<Polygon>& shapes, const std::vector<ContourF>& placed);

}  // namespace fontgen

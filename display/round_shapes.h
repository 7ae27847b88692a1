// SPDX-License-Identifier: GPL-2.0-or-later
// The pixels of the kit's round shapes, as offsets from their centre (x to
// the right, y down): the points of an ellipse's outline that lie within a
// span of angles, and the runs of rows that fill a pie slice. A screen
// draws the same few corners hundreds of times (every key, button and
// menu), so each shape is worked out once for its radii and span and kept.
// Not for use outside display/kit_*.cpp.
#pragma once

#include <vector>

#include "display/raster.h"

namespace kit::detail {

struct RowRun {
  int dy, from, to;  // the row and its first and last column, inclusive
};

// Each pixel once, so that exclusive-or drawing shows every one.
const std::vector<raster::Point>& arc_points(int rx, int ry, int start_angle, int end_angle);
// Rows and runs may overlap nowhere, so the fill may take them in any order.
const std::vector<RowRun>& pie_runs(int rx, int ry, int start_angle, int end_angle);

}  // namespace kit::detail

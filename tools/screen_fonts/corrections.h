// SPDX-License-Identifier: GPL-2.0-or-later
// Hand corrections of the fitted glyphs, read from a text file:
//   glyph CODE                     the lines below apply to this glyph
//   fit LEFT RIGHT                 fit the outline's ink into these grid columns
//   nudge DX DY                    move the outline before fitting (grid units)
//   rows TOP BOTTOM                stretch the outline from grid row TOP to BOTTOM
//   shape X,Y X,Y ...              a solid polygon; the first shape or hole
//   hole X,Y X,Y ...                 line replaces all fitted shapes
//   extra X,Y X,Y ...              a solid polygon added after the fitted ones
//   dagesh X,Y X,Y X,Y X,Y         the dagesh dot
// "#" starts a comment.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "tools/screen_fonts/geometry.h"

namespace fontgen {

struct Correction {
  std::optional<double> fit_left, fit_right;
  double nudge_x = 0, nudge_y = 0;
  std::optional<int> row_top, row_bottom;
  std::vector<Polygon> shapes;  // replaces the fitted shapes when not empty
  std::vector<Polygon> extras;
  std::vector<PointI> dagesh;
  std::string note;  // the comments of the glyph's section
};

// Reads the corrections by display code; false (with a message) on a bad line.
bool read_corrections(const std::string& path, std::map<int, Correction>& out, std::string& error);

}  // namespace fontgen

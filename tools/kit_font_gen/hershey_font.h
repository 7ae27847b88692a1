// SPDX-License-Identifier: GPL-2.0-or-later
// Reads a Hershey vector font in the .jhf layout: one glyph a record, each
// record a 5-character number, a 3-character vertex count, and that many
// pairs of characters (value = character - 'R'). The first pair is the
// glyph's left and right bound; " R" lifts the pen. Long records may go on
// over several lines.
#pragma once

#include <string>
#include <vector>

namespace fontgen {

struct HersheyPoint {
  int x = 0, y = 0;
  bool pen_up = false;
};

struct HersheyGlyph {
  int left = 0, right = 0;
  std::vector<HersheyPoint> points;
};

// Returns false with a message when the file cannot be read or a record is
// malformed.
bool read_hershey(const std::string& path, std::vector<HersheyGlyph>& glyphs, std::string& error);

}  // namespace fontgen

// SPDX-License-Identifier: GPL-2.0-or-later
#include "hershey_font.h"

#include <cstdlib>
#include <fstream>

namespace fontgen {
namespace {

// A glyph whose right bound is not right of its left one (the triplex J of
// rowmant.jhf has both at -8) would take no room: its right bound is set as
// far right of its rightmost point as its left bound is left of its
// leftmost one.
void repair_bounds(HersheyGlyph& glyph) {
  if (glyph.right > glyph.left) return;
  int low = 0, high = 0;
  bool any = false;
  for (const HersheyPoint& p : glyph.points) {
    if (p.pen_up) continue;
    low = any && low < p.x ? low : p.x;
    high = any && high > p.x ? high : p.x;
    any = true;
  }
  if (any) glyph.right = high + (low - glyph.left > 0 ? low - glyph.left : 0);
}

bool parse_record(const std::string& record, HersheyGlyph& glyph) {
  const int count = std::atoi(record.substr(5, 3).c_str());
  if (count < 1 || record.size() < 8 + 2 * static_cast<size_t>(count)) return false;
  glyph = HersheyGlyph{};
  glyph.left = record[8] - 'R';
  glyph.right = record[9] - 'R';
  for (int i = 1; i < count; ++i) {
    const char a = record[8 + 2 * i], b = record[9 + 2 * i];
    if (a == ' ' && b == 'R') {
      glyph.points.push_back({0, 0, true});
    } else {
      glyph.points.push_back({a - 'R', b - 'R', false});
    }
  }
  repair_bounds(glyph);
  return true;
}

}  // namespace

bool read_hershey(const std::string& path, std::vector<HersheyGlyph>& glyphs, std::string& error) {
  std::ifstream in(path);
  if (!in) return (error = "cannot read " + path), false;
  glyphs.clear();
  std::string line, record;
  int line_number = 0;
  while (std::getline(in, line)) {
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (record.empty() && line.empty()) continue;
    record += line;
    if (record.size() < 8) {
      error = path + ":" + std::to_string(line_number) + ": short record";
      return false;
    }
    const int count = std::atoi(record.substr(5, 3).c_str());
    if (record.size() < 8 + 2 * static_cast<size_t>(count > 0 ? count : 0)) continue;
    HersheyGlyph glyph;
    if (!parse_record(record, glyph)) {
      error = path + ":" + std::to_string(line_number) + ": malformed record";
      return false;
    }
    glyphs.push_back(glyph);
    record.clear();
  }
  if (!record.empty()) return (error = path + ": the last record is cut short"), false;
  return true;
}

}  // namespace fontgen

// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/screen_fonts/corrections.h"

#include <fstream>
#include <sstream>

namespace fontgen {
namespace {

// Parses a line-based correction file into a map from glyph code to corrections. The reader cuts
// the comment off each line, takes the first word as a keyword, and lets a glyph line choose the
// map entry that the lines after it fill. Point lists of polygons and of the dagesh go through one
// shared helper. A line with another keyword before the first glyph line is an error, and reading
// stops at the first bad line, with the earlier entries left in the map.
bool read_points(std::istringstream& in, std::vector<PointI>& points) {
  std::string item;
  while (in >> item) {
    const size_t comma = item.find(',');
    if (comma == std::string::npos) return false;
    points.push_back({std::stoi(item.substr(0, comma)), std::stoi(item.substr(comma + 1))});
  }
  // A repeated first point is allowed and dropped.
  if (points.size() > 1 && points.front() == points.back()) points.pop_back();
  return !points.empty();
}

}  // namespace

bool read_corrections(const std::string& path, std::map<int, Correction>& out, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = path + ": cannot be read";
    return false;
  }
  std::string line;
  int number = 0;
  Correction* current = nullptr;
  while (std::getline(file, line)) {
    ++number;
    const size_t hash = line.find('#');
    std::string comment;
    if (hash != std::string::npos) {
      comment = line.substr(hash + 1);
      line = line.substr(0, hash);
    }
    std::istringstream in(line);
    std::string word;
    if (!(in >> word)) {
      // Only lines that hold nothing but a comment add to the note. A comment behind data is
      // dropped, and so is one before the first glyph line.
      if (current && !comment.empty()) current->note += comment + "\n";
      continue;
    }
    bool ok = true;
    if (word == "glyph") {
      int code = 0;
      ok = static_cast<bool>(in >> code);
      // A repeated glyph line continues the existing entry. Map entries keep their address as
      // others are added, so the pointer stays valid.
      current = &out[code];
    } else if (current == nullptr) {
      ok = false;
    } else if (word == "fit") {
      double left = 0, right = 0;
      ok = static_cast<bool>(in >> left >> right);
      current->fit_left = left;
      current->fit_right = right;
    } else if (word == "rows") {
      int top = 0, bottom = 0;
      ok = static_cast<bool>(in >> top >> bottom);
      current->row_top = top;
      current->row_bottom = bottom;
    } else if (word == "nudge") {
      ok = static_cast<bool>(in >> current->nudge_x >> current->nudge_y);
    } else if (word == "shape" || word == "hole" || word == "extra") {
      Polygon p;
      p.hole = word == "hole";
      ok = read_points(in, p.points);
      (word == "extra" ? current->extras : current->shapes).push_back(p);
    } else if (word == "dagesh") {
      ok = read_points(in, current->dagesh);
    } else {
      ok = false;
    }
    if (!ok) {
      error = path + ":" + std::to_string(number) + ": cannot read \"" + line + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace fontgen

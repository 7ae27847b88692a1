// SPDX-License-Identifier: GPL-2.0-or-later
// The screen font generator: fits the Culmus outlines of the Hebrew letters,
// digits and punctuation to the glyph grid, applies the hand corrections and
// writes the glyph tables of display/fonts.
//   screen_font_generator CORRECTIONS_DIR OUTPUT_DIR [BLOCK_FACE SCRIPT_FACE]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>

#include "tools/screen_fonts/corrections.h"
#include "tools/screen_fonts/coverage.h"
#include "tools/screen_fonts/emit.h"
#include "tools/screen_fonts/fit.h"
#include "tools/screen_fonts/glyph_list.h"
#include "tools/screen_fonts/outline.h"

namespace fontgen {
namespace {

// These two paths are used only when the command line names no faces; main takes both from the
// arguments or neither.
constexpr const char* kBlockFace = "/usr/share/fonts/truetype/culmus/SimpleCLM-Medium.ttf";
constexpr const char* kScriptFace =
    "/usr/share/fonts/type1/culmus-fancy/KtavYadCLM-MediumItalic.pfa";

// Face units from the baseline to the top of the letter body (the top of
// Heh, Bet and their like), and of the digits.
constexpr double kBlockBodyHeight = 1100;
// Each height is in its own face's units, so the numbers can't be compared across faces: 515 here
// and 1100 for the block face both stand for a full letter body.
constexpr double kScriptBodyHeight = 515;
constexpr double kDigitHeight = 1332;

// Pads to at least four hex digits, so 0x5D0 becomes U+05D0. Even a full 32-bit value takes ten
// characters plus the terminator, which fits the buffer.
std::string hex_name(unsigned codepoint) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", codepoint);
  return text;
}

// A free square dot of one unit inside the body, as near the middle of the
// letter's ink as it can be, with a clear pixel all round if possible.
std::vector<PointI> place_dagesh(const std::vector<Polygon>& shapes, int advance) {
  // The dot is judged against the rendered pixels, not the polygons, so shapes must already hold
  // the corrected glyph.
  const Picture p = drawn(shapes, 0);
  int left = 99, right = -1, top = 99, bottom = -1;
  for (int y = 4; y <= 16; ++y) {
    for (int x = 0; x < p.width; ++x) {
      if (p.at(x, y) > 0.5f) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  // The ink bounds are inclusive pixel indices, hence the +1: ink in columns 4 to 11 gives a
  // centre of 8.0.
  const double cx = (left + right + 1) / 2.0, cy = (top + bottom + 1) / 2.0;
  double best = 1e9;
  // Fallback when every candidate covers ink: row 9 at mid-advance, so an advance of 12 gives
  // column 6.
  PointI at{12 - advance / 2, 9};
  // The ring around a candidate reaches one row up and two down, so rows 5 to 14 look at exactly
  // the rows 4 to 16 scanned above. Rows are not bounds-checked as columns are; widening this
  // range needs a picture tall enough.
  for (int y = 5; y <= 14; ++y) {
    for (int x = std::max(0, 13 - advance); x <= 11; ++x) {
      int blocked = 0, crowded = 0;
      for (int dy = -1; dy <= 2; ++dy) {
        for (int dx = -1; dx <= 2; ++dx) {
          const int px = x + dx, py = y + dy;
          const bool ink = px >= 0 && px < p.width && p.at(px, py) > 0.5f;
          // The core is the 2 by 2 block of pixels at x, x+1 and y, y+1; the twelve pixels around
          // it form the clear ring.
          const bool core = dx >= 0 && dx <= 1 && dy >= 0 && dy <= 1;
          if (ink && core) ++blocked;
          if (ink && !core) ++crowded;
        }
      }
      if (blocked) continue;
      // The centre of the core is at x + 1, y + 1. Each inked ring pixel costs as much as three
      // units of distance, so a clear spot 2.5 units from the centre beats one at the centre that
      // touches a single pixel. On a tie the upper, then the left, candidate stays.
      const double score = std::hypot(x + 1 - cx, y + 1 - cy) + 3.0 * crowded;
      if (score < best) {
        best = score;
        at = {x, y};
      }
    }
  }
  return {{at.x, at.y}, {at.x + 1, at.y}, {at.x + 1, at.y + 1}, {at.x, at.y + 1}};
}

// What differs between the two letter fonts. The face is borrowed from run and must outlive the
// job; the label also picks the corrections and builds the output file and table names.
struct FontJob {
  const char* label;
  const Typeface* face;
  double body_height;
  double bottom_limit;
  double max_stretch;
  int embolden;  // face units added to every stroke, so thin pen lines stay whole
};

// Builds one glyph in layers: the fitted outline first, then hand-drawn shapes that replace it,
// then extras added on top. A source of 0 skips the fitting, so the shapes come from the
// correction alone; a null correction leaves the plain fit.
GlyphData fitted_glyph(const Typeface& face, unsigned source, int advance, int fit_width,
                       double body_height, double bottom_limit, double max_stretch,
                       const Correction* correction, RowLimits rows, bool rise_allowed,
                       int embolden = 0, bool align_right = true) {
  GlyphData g;
  g.advance = advance;
  Frame frame;
  frame.body_height = body_height;
  frame.bottom_limit = bottom_limit;
  frame.max_stretch = max_stretch;
  frame.rise_allowed = rise_allowed;
  frame.align_right = align_right;
  // Ink ends at column 13 and grows leftwards: a fit width of 10 gives columns 4 to 13, and 14 or
  // more starts at column 0.
  frame.ink_left = std::max(0, 14 - fit_width);
  frame.ink_right = 13;
  // fit_right is read whenever fit_left is set, so a correction must carry both; the same holds
  // for row_top and row_bottom below.
  if (correction && correction->fit_left) {
    frame.ink_left = *correction->fit_left;
    frame.ink_right = *correction->fit_right;
  }
  if (correction) {
    frame.x_nudge = correction->nudge_x;
    frame.y_nudge = correction->nudge_y;
    if (correction->row_top) {
      frame.rows_top = *correction->row_top;
      frame.rows_bottom = *correction->row_bottom;
      // The limits only widen here, so that fit does not confine the glyph to less than the rows
      // the correction asks for. With limits 4 to 16, a correction of rows 2 to 15 gives 2 to 16.
      rows.top = std::min(rows.top, frame.rows_top);
      rows.bottom = std::max(rows.bottom, frame.rows_bottom);
    }
  }
  if (source != 0) {
    const std::vector<ContourF> contours = face.contours(source, embolden);
    if (!contours.empty()) g.shapes = fit(place(contours, frame), rows);
    g.origin = face.name() + " " + hex_name(source) + ", fitted";
  }
  if (correction && !correction->shapes.empty()) {
    g.shapes = correction->shapes;
    g.origin =
        source ? "drawn by hand after " + face.name() + " " + hex_name(source) : "drawn by hand";
  }
  if (correction) {
    // Extras go in after the replacement above, so they survive whether the base was fitted or
    // drawn by hand.
    for (const Polygon& extra : correction->extras) g.shapes.push_back(extra);
    if (!correction->extras.empty()) g.origin += ", with its mark drawn by hand";
    if (!correction->note.empty()) g.origin += ".\n" + correction->note;
  }
  return g;
}

// Null means no correction for this code. The pointer refers into the map, so the entry must stay
// in place while it is used.
const Correction* find(const std::map<int, Correction>& corrections, int code) {
  const auto it = corrections.find(code);
  return it == corrections.end() ? nullptr : &it->second;
}

// With SCREEN_FONT_DUMP set, each glyph is printed for review, at the scale
// the variable names (0, 1 or 2; anything else is 0).
void dump(const std::string& font, int code, const GlyphData& g) {
  const char* scale = std::getenv("SCREEN_FONT_DUMP");
  if (scale == nullptr) return;
  // Only the first character counts, so "2x" gives 2.
  const int shift = (scale[0] == '1' || scale[0] == '2') ? scale[0] - '0' : 0;
  // The dot is added to a copy for printing; in the glyph itself it stays apart from the shapes.
  std::vector<Polygon> shapes = g.shapes;
  if (!g.dagesh.empty()) shapes.push_back({g.dagesh, false});
  const Picture p = drawn(shapes, shift);
  std::cout << font << " " << code << " " << g.name << "\n";
  for (int y = 0; y < p.height; ++y) {
    std::cout << "  ";
    for (int x = 0; x < p.width; ++x) std::cout << (p.at(x, y) > 0.5f ? '#' : '.');
    std::cout << "\n";
  }
}

// Prints the glyph first, so one that breaks the limits can still be seen, then allows at most 5
// polygons of 2 to 49 points each. The dagesh is not counted.
bool check(const std::string& font, int code, const GlyphData& g) {
  dump(font, code, g);
  bool ok = g.shapes.size() <= 5;
  for (const Polygon& p : g.shapes) ok = ok && p.points.size() <= 49 && p.points.size() >= 2;
  if (!ok) std::cerr << font << " " << code << " (" << g.name << ") breaks the polygon limits\n";
  return ok;
}

// Loads the faces and corrections, builds the shared glyphs in memory, then builds and writes each
// letter table, and writes the shared table last. Unreadable input or a failed write ends the run
// with 1, which can leave earlier tables already written. A glyph over the limits does not stop
// the writing; it only turns the final result into 1.
int run(const std::string& corrections_dir, const std::string& out_dir,
        const std::string& block_path, const std::string& script_path) {
  const Typeface block(block_path), script(script_path);
  if (!block.ok() || !script.ok()) {
    std::cerr << "cannot open the faces " << block_path << " and " << script_path << "\n";
    return 1;
  }
  std::map<int, Correction> shared_fixes, block_fixes, script_fixes;
  std::string error;
  // Reading stops at the first file that fails, so error describes that one.
  if (!read_corrections(corrections_dir + "/shared.txt", shared_fixes, error) ||
      !read_corrections(corrections_dir + "/block.txt", block_fixes, error) ||
      !read_corrections(corrections_dir + "/script.txt", script_fixes, error)) {
    std::cerr << error << "\n";
    return 1;
  }
  bool ok = true;

  TableFile shared{out_dir + "/shared_glyphs.cpp",
                   "The Latin glyphs (digits and punctuation) and the vowel marks that both\n"
                   "screen fonts share. Written by the screen font generator (tools/screen_fonts)\n"
                   "from " +
                       block.name() +
                       " and the hand corrections in\n"
                       "tools/screen_fonts/shared.txt; change those and run the generator again.\n",
                   "kShared",
                   {}};
  for (const SharedGlyphSource& s : latin_glyphs()) {
    const Correction* fix = find(shared_fixes, s.code);
    // Digits and punctuation keep to the body; the comma, the underscore
    // and the parentheses may reach below it.
    const bool low = s.code == 40 || s.code == 41 || s.code == 44 || s.code == 95;
    GlyphData g = fitted_glyph(block, s.source, s.width, s.width, kDigitHeight, 20, 1.3, fix,
                               RowLimits{4, low ? 19 : 16}, true, 0, false);
    g.name = s.name;
    // check stands before ok so that it runs for every glyph; the other way round, one failure
    // would silence the dumps and messages of all later ones.
    ok = check("shared", s.code, g) && ok;
    shared.glyphs.push_back({s.code, g});
  }
  for (const SharedGlyphSource& s : vowel_marks()) {
    // With source 0 no outline is fitted, so the height, stretch and row limits passed here have
    // no effect and the shapes come from the shared corrections.
    GlyphData g = fitted_glyph(block, 0, s.width, s.width, kDigitHeight, 20, 1.3,
                               find(shared_fixes, s.code), RowLimits{0, 22}, true);
    g.name = s.name;
    ok = check("shared", s.code, g) && ok;
    shared.glyphs.push_back({s.code, g});
  }
  // The space: one hole that clears the band of rows 4 to 7.
  for (auto& [code, g] : shared.glyphs) {
    // This runs after the corrections are applied and overwrites whatever shapes and origin the
    // space had.
    if (code == 32) {
      g.shapes = {{{{4, 4}, {12, 4}, {12, 7}, {4, 7}}, true}};
      g.origin = "a hole from column 4 to 12 and row 4 to 7, drawn in the background colour";
    }
  }

  // The script face is stretched up to 1.6 and thickened by 30 units, while the block face gets
  // neither.
  const FontJob jobs[2] = {{"block", &block, kBlockBodyHeight, 20, 1.0, 0},
                           {"script", &script, kScriptBodyHeight, 23, 1.6, 30}};
  for (const FontJob& job : jobs) {
    const bool is_block = std::string(job.label) == "block";
    const auto& fixes = is_block ? block_fixes : script_fixes;
    TableFile table{
        out_dir + "/" + job.label + "_glyphs.cpp",
        std::string("The ") +
            (is_block ? "block letters (plain print Hebrew)"
                      : "script letters (Hebrew handwriting)") +
            ": the Hebrew letters and the precomposed letters\n"
            "of one screen font. Written by the screen font generator (tools/screen_fonts)\n"
            "from " +
            job.face->name() +
            " and the hand corrections in\n"
            "tools/screen_fonts/" +
            job.label + ".txt; change those and run the generator again.\n",
        is_block ? "kBlock" : "kScript",
        {}};
    for (const LetterSource& l : letters()) {
      const Correction* fix = find(fixes, l.code);
      const int width = is_block ? l.block_width : l.script_width;
      const int fit_width = is_block ? l.block_fit_width : l.script_fit_width;
      // Only Lamed rises above the body; the precomposed letters keep their
      // base letter's rows and add their marks above.
      const bool lamed = l.source == 0x05DC;
      // Letters that do not reach below the baseline keep to the body.
      const bool descends = box_of(job.face->contours(l.source)).y_min < -0.1 * job.body_height;
      // Descending letters may use rows down to 19 in block and 22 in script, one less than the
      // bottom limit.
      const RowLimits rows{lamed ? 0 : 4, descends ? static_cast<int>(job.bottom_limit) - 1 : 16};
      GlyphData g = fitted_glyph(*job.face, l.source, width, fit_width, job.body_height,
                                 job.bottom_limit, job.max_stretch, fix, rows, lamed, job.embolden);
      g.name = l.name;
      g.vowel_class = is_block ? l.block_class : 0;
      const bool dagesh = is_block ? l.block_dagesh : l.script_dagesh;
      if (dagesh) {
        // A dot from the corrections wins. Otherwise it is placed around the final shapes, extras
        // included, which is why this follows fitted_glyph.
        g.dagesh = fix && !fix->dagesh.empty() ? fix->dagesh : place_dagesh(g.shapes, width);
      }
      ok = check(job.label, l.code, g) && ok;
      table.glyphs.push_back({l.code, g});
    }
    if (!write_font_table(table, std::string(job.label) + "_font", error)) {
      std::cerr << error << "\n";
      return 1;
    }
  }
  if (!write_shared_table(shared, out_dir + "/shared_glyphs.h", error)) {
    std::cerr << error << "\n";
    return 1;
  }
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace fontgen

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::cerr
        << "usage: screen_font_generator CORRECTIONS_DIR OUTPUT_DIR [BLOCK_FACE SCRIPT_FACE]\n";
    return 2;
  }
  // Exit codes: 2 for wrong usage, otherwise the result of run.
  return fontgen::run(argv[1], argv[2], argc == 5 ? argv[3] : fontgen::kBlockFace,
                      argc == 5 ? argv[4] : fontgen::kScriptFace);
}

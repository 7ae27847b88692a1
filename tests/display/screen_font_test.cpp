// SPDX-License-Identifier: GPL-2.0-or-later
// The screen font tables: which codes have glyphs, the tabled metrics, the
// grid zones and polygon limits of every glyph, and the font selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "display/screen_font.h"

namespace {

using hebrew::block_font;
using hebrew::Glyph;
using hebrew::Polygon;
using hebrew::ScreenFont;
using hebrew::script_font;

// Together with the ranges in has_glyph_by_table this is the whole expected set. The digits 48 to
// 57 are all in; codes such as 35, 38, 42 and the Latin letters are left out and must have no
// glyph.
const std::set<int> kLatinCodes = {32, 33, 34, 36, 37, 39, 40, 41, 43, 44, 45, 46, 47, 48,
                                   49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 61, 63, 95};

// The expectation is written out here and not read from the fonts, so an extra glyph fails as well
// as a missing one. From 156 to 176 only even codes count: 156 has a glyph, 157 has none. 155 and
// 177 to 179 fall in the gaps.
bool has_glyph_by_table(int code) {
  if (kLatinCodes.count(code)) return true;
  if (code >= 128 && code <= 154) return true;
  if (code >= 156 && code <= 176 && code % 2 == 0) return true;
  return code >= 180 && code <= 184;
}

// The start values are inside out and beyond the 12 by 22 grid, so the first point replaces all
// four. A box that met no points keeps left 99 and right -1.
struct Box {
  int left = 99, top = 99, right = -1, bottom = -1;
};

// p[0] is the number of points and the x, y pairs follow it: point i is at p[1 + 2 * i] and p[2 +
// 2 * i]. With 5 points the last pair is p[9] and p[10]. Both edges of the box are inclusive.
Box box_of(const Polygon* p) {
  Box b;
  for (int i = 0; i < p[0]; ++i) {
    b.left = std::min<int>(b.left, p[1 + 2 * i]);
    b.right = std::max<int>(b.right, p[1 + 2 * i]);
    b.top = std::min<int>(b.top, p[2 + 2 * i]);
    b.bottom = std::max<int>(b.bottom, p[2 + 2 * i]);
  }
  return b;
}

Box shapes_box(const Glyph& g) {
  Box b;
  for (const Polygon* p : g.shapes) {
    if (p == nullptr) break;
    const Box s = box_of(p);
    // The order must be that of Box's fields: left, top, right, bottom. The right side is built
    // from the old b before the assignment changes it.
    b = {std::min(b.left, s.left), std::min(b.top, s.top), std::max(b.right, s.right),
         std::max(b.bottom, s.bottom)};
  }
  return b;
}

// Every polygon: 3 to 50 points in the grid, the last repeating the first.
void expect_polygon_within_limits(const Polygon* p, const char* font, int code) {
  const int n = p[0];
  EXPECT_GE(n, 3) << font << " " << code;
  EXPECT_LE(n, 50) << font << " " << code;
  EXPECT_EQ(p[1], p[2 * n - 1]) << font << " " << code << ": the last point repeats the first";
  EXPECT_EQ(p[2], p[2 * n]) << font << " " << code;
  const Box b = box_of(p);
  // The limits are inclusive: column 12 and row 22 may themselves hold points.
  EXPECT_LE(b.right, 12) << font << " " << code;
  EXPECT_LE(b.bottom, 22) << font << " " << code;
}

TEST(ScreenFontTables, EveryGlyphKeepsTheLimitsAndZones) {
  for (const ScreenFont* font : {&block_font, &script_font}) {
    const char* name = font == &block_font ? "block" : "script";
    EXPECT_EQ(font->height, 22);
    EXPECT_EQ(font->cell_width, 12);
    for (int code = 0; code < 256; ++code) {
      const Glyph* g = font->glyphs[code];
      // ASSERT, not EXPECT: the first mismatch ends the test, so the lines below rely on a glyph
      // being present exactly where the table says so.
      ASSERT_EQ(g != nullptr, has_glyph_by_table(code)) << name << " " << code;
      if (g == nullptr) continue;
      int count = 0;
      // The count is tested before the slot is read, so a glyph that fills all five slots never
      // leads to a read past the array.
      while (count < 5 && g->shapes[count] != nullptr) {
        expect_polygon_within_limits(g->shapes[count], name, code);
        ++count;
      }
      // No shape may follow an empty slot. The loop above and shapes_box both stop at the first
      // null, so a shape after a gap would go unchecked.
      for (int i = count; i < 5; ++i) EXPECT_EQ(g->shapes[i], nullptr) << name << " " << code;
      EXPECT_GE(count, 1) << name << " " << code;
      // Bit i of the mask belongs to shape i. With two shapes, masks 0 to 3 pass, while 4 >> 2
      // leaves 1 and fails.
      EXPECT_EQ(g->hole_mask >> count, 0) << name << " " << code << ": a hole bit without a shape";
      EXPECT_LE(g->vowel_class, 3);
      const Box b = shapes_box(*g);
      if (code >= 128 && code <= 154) {
        // Letters: body rows 4 to 16, Lamed rising into rows 0 to 3, final
        // letters and Kof descending to row 19 (block) or 22 (script).
        EXPECT_LE(b.bottom, font == &block_font ? 19 : 22) << name << " " << code;
        EXPECT_GE(b.top, code == 140 ? 0 : 4) << name << " " << code;
      }
      if (code >= 156 && code <= 176) {
        // Code 168, the holam, is the one mark that stands above the letter, in the top right
        // corner of the grid. The others start at row 17, just below the letters' body rows.
        if (code == 168) {
          EXPECT_EQ(b.left, 11);
          EXPECT_EQ(b.right, 12);
          EXPECT_EQ(b.top, 0);
          EXPECT_EQ(b.bottom, 1);
        } else {
          EXPECT_GE(b.top, 17) << "mark " << code;
        }
        EXPECT_EQ(g->dagesh, nullptr);
      }
      if (g->dagesh != nullptr) {
        expect_polygon_within_limits(g->dagesh, name, code);
        // Five points make four sides because the last point repeats the first. A difference of 2
        // between inclusive edges allows a dot up to three columns wide and three rows high, kept
        // within body rows 4 to 16.
        EXPECT_EQ(g->dagesh[0], 5) << name << " " << code << ": a dagesh has four sides";
        const Box d = box_of(g->dagesh);
        EXPECT_LE(d.right - d.left, 2) << name << " " << code;
        EXPECT_LE(d.bottom - d.top, 2) << name << " " << code;
        EXPECT_GE(d.top, 4) << name << " " << code;
        EXPECT_LE(d.bottom, 16) << name << " " << code;
      }
    }
  }
}

// The pointers are compared, not the contents: both fonts must point to the very same Glyph. That
// is why the widths are read from the block font only.
TEST(ScreenFontTables, LatinGlyphsAndMarksAreSharedWithTheirWidths) {
  const int latin_widths[][2] = {{32, 11}, {33, 5},  {34, 9},  {36, 10}, {37, 11}, {39, 7},
                                 {40, 7},  {41, 7},  {43, 10}, {44, 7},  {45, 10}, {46, 7},
                                 {47, 11}, {48, 10}, {49, 9},  {50, 10}, {57, 10}, {58, 7},
                                 {61, 10}, {63, 10}, {95, 11}};
  const int mark_widths[][2] = {{156, 8}, {158, 8}, {160, 8},  {162, 8},  {164, 4}, {166, 4},
                                {168, 4}, {170, 8}, {172, 11}, {174, 11}, {176, 11}};
  for (const auto& [code, width] : latin_widths) {
    EXPECT_EQ(block_font.glyphs[code]->advance, width) << code;
    EXPECT_EQ(block_font.glyphs[code], script_font.glyphs[code]) << code;
  }
  for (const auto& [code, width] : mark_widths) {
    EXPECT_EQ(block_font.glyphs[code]->advance, width) << code;
    EXPECT_EQ(block_font.glyphs[code], script_font.glyphs[code]) << code;
  }
}

// Mask 1 makes shape 0 a hole, so drawing a space paints background over the band instead of
// leaving the pixels alone. The ASSERT comes first because box_of reads through the pointer.
TEST(ScreenFontTables, TheSpaceIsOneHoleOverTheBandOfRowsFourToSeven) {
  const Glyph& space = *block_font.glyphs[32];
  ASSERT_NE(space.shapes[0], nullptr);
  EXPECT_EQ(space.shapes[1], nullptr);
  EXPECT_EQ(space.hole_mask, 1);
  const Box b = box_of(space.shapes[0]);
  EXPECT_EQ(b.left, 4);
  EXPECT_EQ(b.right, 12);
  EXPECT_EQ(b.top, 4);
  EXPECT_EQ(b.bottom, 7);
}

// There is no script class field, since the script font must have vowel class 0 for every letter.
// The dagesh flags say whether the glyph has a dot polygon.
struct LetterMetrics {
  int code, block_width, block_class;
  bool block_dagesh;
  int script_width;
  bool script_dagesh;
};

// The block font's classes steer where vowel marks are placed: Vav (133) is 1, Dalet (131) is 2,
// Kaph Sofit (138) is 3. A dot polygon in this table does not mean that takes_dagesh accepts the
// code: 180 to 182 have one and are refused.
TEST(ScreenFontTables, LetterMetricsAsTabled) {
  const LetterMetrics table[] = {
      {128, 14, 0, false, 14, false}, {129, 12, 0, true, 12, true},   {130, 9, 0, true, 11, true},
      {131, 13, 2, true, 13, true},   {132, 13, 0, true, 13, true},   {133, 7, 1, true, 7, true},
      {134, 9, 0, true, 11, true},    {135, 12, 0, false, 12, false}, {136, 13, 0, true, 13, true},
      {137, 8, 1, true, 8, true},     {138, 12, 3, false, 12, false}, {139, 12, 0, true, 12, true},
      {140, 12, 0, true, 12, true},   {141, 13, 0, false, 13, false}, {142, 14, 0, true, 14, true},
      {143, 7, 0, false, 7, false},   {144, 8, 0, true, 11, true},    {145, 14, 0, true, 14, true},
      {146, 13, 0, false, 13, false}, {147, 12, 0, false, 12, false}, {148, 13, 0, true, 13, true},
      {149, 12, 0, false, 12, false}, {150, 13, 0, true, 13, true},   {151, 13, 0, true, 13, true},
      {152, 11, 1, true, 11, false},  {153, 15, 0, true, 15, true},   {154, 14, 0, true, 14, true},
      {180, 14, 0, true, 12, true},   {181, 15, 0, true, 13, true},   {182, 15, 0, true, 13, true},
      {183, 12, 3, false, 12, false}, {184, 12, 3, false, 15, false},
  };
  for (const LetterMetrics& m : table) {
    const Glyph& b = *block_font.glyphs[m.code];
    const Glyph& s = *script_font.glyphs[m.code];
    EXPECT_EQ(b.advance, m.block_width) << m.code;
    EXPECT_EQ(b.vowel_class, m.block_class) << m.code;
    EXPECT_EQ(b.dagesh != nullptr, m.block_dagesh) << m.code;
    EXPECT_EQ(s.advance, m.script_width) << m.code;
    EXPECT_EQ(s.vowel_class, 0) << m.code;
    EXPECT_EQ(s.dagesh != nullptr, m.script_dagesh) << m.code;
  }
  // Counters are holes: Samech and Mem Sofit in both fonts, "0" and "8".
  for (int code : {145, 141, 48, 56}) {
    EXPECT_NE(block_font.glyphs[code]->hole_mask, 0) << code;
    EXPECT_NE(script_font.glyphs[code]->hole_mask, 0) << code;
  }
}

// The selected font is state shared by the whole process, so it is put back after each test, even
// one that failed. Without this, a test that ends on the script font would change what the next
// one starts with.
class FontSelection : public ::testing::Test {
 protected:
  void TearDown() override { hebrew::reset_screen_font(); }
};

// The first line needs the block font to be the default. Each selection returns the font it
// replaces, which lets a caller restore it later.
TEST_F(FontSelection, SelectingReturnsTheFontBefore) {
  EXPECT_EQ(hebrew::current_screen_font(), &block_font);
  EXPECT_EQ(hebrew::select_screen_font(&script_font), &block_font);
  EXPECT_TRUE(hebrew::script_font_current());
  EXPECT_EQ(hebrew::select_screen_font(&block_font), &script_font);
  EXPECT_FALSE(hebrew::script_font_current());
}

TEST_F(FontSelection, TakesDageshFollowsTheCurrentFont) {
  for (const ScreenFont* font : {&block_font, &script_font}) {
    hebrew::select_screen_font(font);
    // 180 to 182 are refused although their glyphs have a dot in both fonts; the other codes here
    // have no dot in either.
    for (int code : {128, 135, 146, 138, 141, 143, 147, 149, 180, 181, 182, 183, 184}) {
      EXPECT_FALSE(hebrew::takes_dagesh(static_cast<uint8_t>(code))) << code;
    }
    for (int code : {129, 130, 139, 148, 153, 154}) {
      EXPECT_TRUE(hebrew::takes_dagesh(static_cast<uint8_t>(code))) << code;
    }
    // Raish has a dot in the block font only, so the answer must change with the selection and
    // cannot come from a fixed list of codes.
    EXPECT_EQ(hebrew::takes_dagesh(152), font == &block_font);  // Raish
  }
}

// The refused codes each stand for a different case: a Latin letter, the carriage return, which
// moves the pen but has no glyph, an odd code between two marks, and the first code after the last
// glyph, 184.
TEST_F(FontSelection, IsDrawableKnowsTheGlyphsAndTheSpace) {
  EXPECT_TRUE(hebrew::is_drawable(32));
  EXPECT_TRUE(hebrew::is_drawable(128));
  EXPECT_TRUE(hebrew::is_drawable(168));
  EXPECT_TRUE(hebrew::is_drawable('7'));
  EXPECT_FALSE(hebrew::is_drawable('a'));
  EXPECT_FALSE(hebrew::is_drawable(13));
  EXPECT_FALSE(hebrew::is_drawable(157));
  EXPECT_FALSE(hebrew::is_drawable(185));
}

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// The four print fonts that come with the program: each opens without a
// report, holds exactly the codes the print job can ask for with its screen
// font, fits its glyphs in the cell and is shaped for the way the job puts
// marks and dagesh forms on letters.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "display/screen_font.h"
#include "platform/program_dirs.h"
#include "printing/print_font.h"
#include "printing/printer_choice.h"
#include "printing/printer_table.h"
#include "tests/printing/print_reports_catcher.h"

namespace {

using Ink = std::set<std::pair<int, int>>;

// The dots a glyph inks with its pen at x: (column, band row).
Ink ink(printing::PrintFont& font, uint8_t code, int x) {
  Ink dots;
  const printing::PrintGlyph* g = printing::print_glyph(font, code);
  if (!g) return dots;
  const uint8_t* bits = printing::glyph_bitmap(font, *g);
  const int row_bytes = (g->width + 7) / 8;
  for (int r = 0; r < g->height; ++r) {
    for (int c = 0; c < g->width; ++c) {
      if (bits[r * row_bytes + c / 8] & (0x80 >> (c % 8)))
        dots.insert({x + g->left + c, g->top_row + r});
    }
  }
  return dots;
}

bool covers(const Ink& outer, const Ink& inner) {
  for (const auto& dot : inner) {
    if (!outer.count(dot)) return false;
  }
  return !inner.empty();
}

struct Shipped {
  const char* base;
  int model;  // 0 reads the .E24 file, 5 the .300 file
  const hebrew::ScreenFont* screen;
};

class ShippedFont : public ::testing::TestWithParam<Shipped> {
 protected:
  void SetUp() override {
    platform::fonts_dir = std::string(KAVIRON_SOURCE_DIR) + "/data/FONTS/";
    hebrew::select_screen_font(GetParam().screen);
    printing_test::ReportCatcher catcher;
    font_ = printing::open_print_font(
        GetParam().base, printing::uses_300_dpi_fonts(GetParam().model), catcher.reports_to());
    EXPECT_TRUE(catcher.reports().empty());
  }
  void TearDown() override {
    hebrew::reset_screen_font();
    platform::reset_program_dirs();
  }
  int advance(uint8_t code) {
    const printing::PrintGlyph* g = printing::print_glyph(*font_, code);
    return g ? g->advance : 0;
  }
  std::unique_ptr<printing::PrintFont> font_;
};

TEST_P(ShippedFont, HoldsExactlyTheCodesTheScreenFontDrawsAndTheirDageshForms) {
  ASSERT_NE(font_, nullptr);
  std::set<int> wanted;
  for (int code = 0; code < 256; ++code) {
    if (hebrew::is_drawable(static_cast<uint8_t>(code))) wanted.insert(code);
    if (hebrew::takes_dagesh(static_cast<uint8_t>(code))) wanted.insert(code + 80);
  }
  // The letters, the vowel marks and the precomposed letters at least.
  for (int code = 128; code <= 154; ++code) EXPECT_TRUE(wanted.count(code)) << code;
  for (int code = 156; code <= 176; code += 2) EXPECT_TRUE(wanted.count(code)) << code;
  for (int code = 180; code <= 184; ++code) EXPECT_TRUE(wanted.count(code)) << code;
  EXPECT_TRUE(wanted.count(220) && wanted.count(233));
  // A code with a print glyph but no screen glyph would be measured but not
  // printed, and the line would end short of the margin.
  for (int code = 0; code < 256; ++code) {
    const printing::PrintGlyph* g = printing::print_glyph(*font_, static_cast<uint8_t>(code));
    EXPECT_EQ(g != nullptr, wanted.count(code) == 1) << code;
    if (!g) continue;
    EXPECT_GE(g->top_row, 0) << code;
    EXPECT_LE(g->top_row + g->height, font_->cell_height) << code;
    EXPECT_GT(g->advance, 0) << code;
    if (code != ' ') {
      EXPECT_FALSE(ink(*font_, static_cast<uint8_t>(code), 0).empty()) << code;
    }
  }
}

TEST_P(ShippedFont, HeaderIsALaserJetSoftFontDescriptor) {
  ASSERT_NE(font_, nullptr);
  const uint8_t* h = font_->header;
  EXPECT_EQ((h[0] << 8) | h[1], 64);  // descriptor size
  EXPECT_EQ(h[2], 0);                 // bitmap font
  EXPECT_EQ(h[3], 2);                 // PC-8: codes 128 to 159 print
  EXPECT_EQ((h[6] << 8) | h[7], font_->baseline);
  EXPECT_EQ((h[10] << 8) | h[11], font_->cell_height);
  EXPECT_EQ(h[13], 1);                                // proportional
  EXPECT_EQ((h[16] << 8) | h[17], advance(' ') * 4);  // pitch: the space, in quarter dots
  EXPECT_GT(font_->baseline, 0);
  EXPECT_LT(font_->baseline, font_->cell_height);
}

TEST_P(ShippedFont, MarksGoUnderTheLettersAndDageshFormsOverThePrecomposedOnes) {
  ASSERT_NE(font_, nullptr);
  const int body_top = printing::print_glyph(*font_, 132)->top_row;  // Heh
  for (int mark = 156; mark <= 176; mark += 2) {
    const printing::PrintGlyph* g = printing::print_glyph(*font_, static_cast<uint8_t>(mark));
    ASSERT_NE(g, nullptr);
    // Centred on the pen span the job gives it, below the baseline; the
    // holam above the letter body.
    EXPECT_GE(g->left, 0) << mark;
    EXPECT_LE(g->left + g->width, g->advance) << mark;
    if (mark == 168) {
      EXPECT_LT(g->top_row + g->height, body_top) << mark;
    } else {
      EXPECT_GT(g->top_row, font_->baseline) << mark;
    }
  }
  // Lamed with holam, then the Lamed with dagesh printed back over it; the
  // same for Shin with either dot and the Shin with dagesh.
  for (auto [precomposed, letter] : {std::pair{180, 140}, {181, 153}, {182, 153}}) {
    const int x =
        advance(static_cast<uint8_t>(precomposed)) - advance(static_cast<uint8_t>(letter));
    const Ink plain = ink(*font_, static_cast<uint8_t>(letter), x);
    EXPECT_TRUE(covers(ink(*font_, static_cast<uint8_t>(precomposed), 0), plain)) << precomposed;
    EXPECT_TRUE(covers(ink(*font_, static_cast<uint8_t>(letter + 80), x), plain)) << precomposed;
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, ShippedFont,
                         ::testing::Values(Shipped{"TRAD18", 0, &hebrew::block_font},
                                           Shipped{"KTAV18", 0, &hebrew::script_font},
                                           Shipped{"TRAD18", 5, &hebrew::block_font},
                                           Shipped{"KTAV18", 5, &hebrew::script_font}),
                         [](const auto& test) {
                           return std::string(test.param.base) +
                                  (test.param.model == 0 ? "_E24" : "_300");
                         });

}  // namespace

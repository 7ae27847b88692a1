// SPDX-License-Identifier: GPL-2.0-or-later
// Opening print fonts, the entry walk and its errors, glyphs read on first
// use and compressed bitmaps expanded, on small files built for each fault.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "document/document.h"
#include "platform/program_dirs.h"
#include "printing/print_font.h"
#include "printing/print_job.h"
#include "printing/printer_choice.h"
#include "tests/harness/program_run.h"
#include "tests/printing/font_file_builder.h"
#include "tests/printing/print_reports_catcher.h"

namespace {

using printing_test::FontFileBuilder;
using printing_test::GlyphEntryBytes;
using printing_test::Report;
using printing_test::ReportCatcher;

class PrintFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = harness::scratch_dir("print-font");
    platform::fonts_dir = dir_;
  }
  void TearDown() override { platform::reset_program_dirs(); }
  std::string path() const { return dir_ + "TRAD18R.E24"; }
  ReportCatcher spare_catcher_;
  void write(const std::string& bytes) const { harness::write_text_file(path(), bytes); }
  // The dot matrix font (the .E24 file) of bytes; its reports to catcher.
  std::unique_ptr<printing::PrintFont> open(const std::string& bytes,
                                            ReportCatcher& catcher) const {
    write(bytes);
    return printing::open_print_font("TRAD18", false, catcher.reports_to());
  }
  std::unique_ptr<printing::PrintFont> open(const std::string& bytes) {
    return open(bytes, spare_catcher_);
  }
  static std::vector<uint8_t> bitmap(printing::PrintFont& font, uint8_t code) {
    const printing::PrintGlyph* glyph = printing::print_glyph(font, code);
    if (!glyph) return {};
    const uint8_t* bits = printing::glyph_bitmap(font, *glyph);
    return {bits, bits + printing::plain_bitmap_bytes(glyph->width, glyph->height)};
  }

  std::string dir_;
};

GlyphEntryBytes plain(uint8_t code, std::vector<uint8_t> data, int16_t width = 8) {
  const auto height = static_cast<int16_t>(data.size() / ((width + 7) / 8));
  return {code, 1, 20, 12, 0, width, height, std::move(data)};
}

GlyphEntryBytes packed(uint8_t code, std::vector<uint8_t> data, int16_t width, int16_t height) {
  const auto size = static_cast<int16_t>(data.size());
  return {code, 0, 20, 12, size, width, height, std::move(data)};
}

TEST(PrintFontFileName, TheBaseNameGetsRAndTheResolution) {
  EXPECT_EQ(printing::print_font_file_name("KTAV18", false), "KTAV18R.E24");
  EXPECT_EQ(printing::print_font_file_name("TRAD18", true), "TRAD18R.300");
}

TEST_F(PrintFontTest, ABadStartIsRefusedWithItsReport) {
  const std::string good = FontFileBuilder().entry(plain('A', {0xFF})).text();
  std::string zero_cell = good;
  zero_cell[4 + printing::kHeaderCellHeight + 1] = 0;
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<Report> reports;
  };
  const Case cases[] = {
      {"wrong signature", "Tf\x89\xA5" + good.substr(4), {{9, path()}}},
      {"file shorter than the signature", "Tf", {{9, path()}}},
      {"short header", good.substr(0, 40), {{2, path()}}},
      {"no character set", good.substr(0, 110), {{2, path()}}},
      {"cell of no rows", zero_cell, {{9, path()}}},
  };
  for (const Case& c : cases) {
    ReportCatcher catcher;
    EXPECT_EQ(open(c.bytes, catcher), nullptr) << c.what;
    EXPECT_EQ(catcher.reports(), c.reports) << c.what;
  }
  ReportCatcher catcher;
  ::unlink(path().c_str());
  EXPECT_EQ(printing::open_print_font("TRAD18", false, catcher.reports_to()), nullptr);
  EXPECT_TRUE(catcher.reports().empty());
}

TEST_F(PrintFontTest, TheHeaderGivesCellBaselineAndTheBytesForTheLaserJet) {
  ReportCatcher catcher;
  auto font = open(FontFileBuilder(300, 258).text(), catcher);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->file_name, "TRAD18R.E24");
  EXPECT_EQ(font->cell_height, 300);
  EXPECT_EQ(font->baseline, 258);
  EXPECT_EQ(font->header[10], 1);
  EXPECT_EQ(font->header[11], 44);
  EXPECT_TRUE(catcher.reports().empty());
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(printing::print_glyph(*font, static_cast<uint8_t>(code)), nullptr);
  }
}

TEST_F(PrintFontTest, TheWalkEndsAtADamagedEntryAndKeepsTheGlyphsBeforeIt) {
  struct Case {
    const char* what;
    FontFileBuilder file;
    std::vector<uint8_t> present, absent;
    bool reported;
  };
  const Case cases[] = {
      {"entries out of order",
       FontFileBuilder().entry(plain('B', {1})).entry(plain('A', {2})).entry(plain('C', {3})),
       {'B'},
       {'A', 'C'},
       true},
      {"a repeated code",
       FontFileBuilder().entry(plain('B', {1})).entry(plain('B', {2})),
       {'B'},
       {},
       true},
      {"a code outside the set",
       [] {
         FontFileBuilder f;
         f.entry(plain('A', {1})).entry(plain('B', {2}));
         f.bytes()[printing::kCharacterSetOffset + 'B' / 8] &= ~(1 << ('B' & 7));
         return f;
       }(),
       {'A'},
       {'B'},
       true},
      {"a negative width",
       FontFileBuilder().entry(plain('A', {1})).entry({'B', 0, 0, 0, 0, -9, 2, {}}),
       {'A'},
       {'B'},
       true},
      {"the last entry's data ends early",
       FontFileBuilder().entry(plain('A', {1})).entry(plain('B', {1, 2, 3})).cut(1),
       {'A'},
       {'B'},
       false},
      {"the last entry's header ends early",
       FontFileBuilder().entry(plain('A', {1})).entry(plain('B', {})).cut(9),
       {'A'},
       {'B'},
       false},
      {"a code in the set without an entry",
       FontFileBuilder().in_set('A').entry(plain('B', {7})),
       {'B'},
       {'A'},
       false},
  };
  for (const Case& c : cases) {
    ReportCatcher catcher;
    auto font = open(c.file.text(), catcher);
    ASSERT_NE(font, nullptr) << c.what;
    for (uint8_t code : c.present) EXPECT_NE(printing::print_glyph(*font, code), nullptr) << c.what;
    for (uint8_t code : c.absent) EXPECT_EQ(printing::print_glyph(*font, code), nullptr) << c.what;
    const std::vector<Report> expected =
        c.reported ? std::vector<Report>{{2, path()}} : std::vector<Report>{};
    EXPECT_EQ(catcher.reports(), expected) << c.what;
  }
}

TEST_F(PrintFontTest, BitmapsArePlainOrExpandedFromTheirCompressedForm) {
  // Glyph 'A' leaves its expansion in the scratch area; the others must not
  // show any of it.
  auto font = open(FontFileBuilder()
                       .entry(packed('A', {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 16, 3))
                       .entry(plain('B', {0x80, 0x00, 0xFF, 0x80}, 9))
                       .entry(packed('C', {0x00, 0x05}, 16, 3))
                       .entry(packed('D', {0x30, 0xF0, 0x0F, 0x31, 0x0F, 0x0F}, 16, 3))
                       .entry(packed('E', {0x00, 0x81}, 16, 3))
                       .entry(packed('F', {0x10, 0xAA, 0x1F, 0x1F, 0x55}, 8, 2))
                       .entry({'G', 0, 0, 10, 0, 0, 0, {}})
                       .text());
  ASSERT_NE(font, nullptr);
  // The largest bitmap here is 16 x 3 dots: 2 bytes a row times 3 rows.
  EXPECT_EQ(font->largest_plain, 6);
  using Bytes = std::vector<uint8_t>;
  // Each row is exclusive-ored with the finished row above. 'A' unpacks to six FF bytes, so row 1
  // is FF FF, row 2 turns to 00 00 and row 3 back to FF FF. In 'D' the byte 31 is a run of two
  // zeros, which repeats row 1, and 0F 0F over F0 0F then gives FF 00.
  EXPECT_EQ(bitmap(*font, 'A'), Bytes({0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF}));
  // Data size 0: height x ((width + 7) / 8) plain bytes, the walk skipping
  // exactly them to reach the next entry.
  EXPECT_EQ(bitmap(*font, 'B'), Bytes({0x80, 0x00, 0xFF, 0x80}));
  // Marker 00 and 05: six zero bytes.
  EXPECT_EQ(bitmap(*font, 'C'), Bytes(6, 0x00));
  // Rows stored as differences to the row above, zero runs under marker 30.
  EXPECT_EQ(bitmap(*font, 'D'), Bytes({0xF0, 0x0F, 0xF0, 0x0F, 0xFF, 0x00}));
  // A block that expands short: the rest is blank, not the last glyph's.
  EXPECT_EQ(bitmap(*font, 'E'), Bytes({0x81, 0x00, 0x81, 0x00, 0x81, 0x00}));
  // A block that expands long is cut at the bitmap's size.
  EXPECT_EQ(bitmap(*font, 'F'), Bytes({0xAA, 0xAA}));
  // Checked first because bitmap() would return the same empty vector if 'G' were absent.
  ASSERT_NE(printing::print_glyph(*font, 'G'), nullptr);
  EXPECT_EQ(bitmap(*font, 'G'), Bytes());
}

TEST_F(PrintFontTest, AGlyphIsReadOnFirstUseAndStaysAbsentWhenTheFileIsGone) {
  auto font = open(FontFileBuilder(40, 30)
                       .entry({'A', -2, 25, 14, 0, 8, 1, {0x3C}})
                       .entry({'B', 0, 20, 9, 0, 8, 1, {0x18}})
                       .text());
  ASSERT_NE(font, nullptr);
  // Opening only notes where the entry lies; the glyph itself is read by the first print_glyph
  // call.
  EXPECT_EQ(font->entries['A'], printing::PrintFont::Entry::kNotLoaded);
  const printing::PrintGlyph* a = printing::print_glyph(*font, 'A');
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->left, -2);
  EXPECT_EQ(a->top_row, 5);  // the baseline row less the top offset
  EXPECT_EQ(a->advance, 14);
  // The position kept is one byte past the start of the entry, which for 'A' is the first in the
  // file.
  EXPECT_EQ(a->position, printing::kGlyphEntriesOffset + 1);
  ::unlink(path().c_str());
  // 'A' is already in memory, so the same pointer comes back without the file. 'B' was never read,
  // and its failed read marks it absent for good. An unlinked file that was still open could be
  // read, so this also shows that the font does not hold its file open.
  EXPECT_EQ(printing::print_glyph(*font, 'A'), a);
  EXPECT_EQ(printing::print_glyph(*font, 'B'), nullptr);
  EXPECT_EQ(font->entries['B'], printing::PrintFont::Entry::kAbsent);
}

TEST_F(PrintFontTest, AFileChangedUnderTheFontGivesNoGlyphFromIt) {
  FontFileBuilder before;
  before.entry(plain('A', {1})).entry(plain('B', {2}));
  auto font = open(before.text());
  ASSERT_NE(font, nullptr);
  // Now 'A' is larger than any bitmap the font was opened with, and 'B' has
  // moved.
  write(FontFileBuilder().entry(plain('A', {1, 2, 3})).entry(plain('B', {2})).text());
  // 'A' now needs 3 bytes, while the largest bitmap noted at opening was 1 byte. The old position
  // of 'B' falls within the new data of 'A', so what is read there is not its entry.
  EXPECT_EQ(printing::print_glyph(*font, 'A'), nullptr);
  EXPECT_EQ(printing::print_glyph(*font, 'B'), nullptr);
}

TEST_F(PrintFontTest, LoadingTheJobsFontReportsAFontItCannotOpen) {
  struct Case {
    const char* what;
    int model;
    const char* file;
    std::string bytes;
    bool cancelled;
    bool ok;
    std::vector<Report> reports;
  };
  const std::string good = FontFileBuilder().entry(plain('A', {0xFF})).text();
  const Case cases[] = {
      {"dot matrix reads .E24", 0, "KTAV18R.E24", good, false, true, {}},
      {"laser reads .300", 5, "KTAV18R.300", good, false, true, {}},
      {"missing", 5, "KTAV18R.E24", good, false, false, {{0, "Could not load font \"KTAV18\"\n"}}},
      {"wrong format",
       0,
       "KTAV18R.E24",
       "junk",
       false,
       false,
       {{9, dir_ + "KTAV18R.E24"}, {0, "Could not load font \"KTAV18\"\n"}}},
      {"Esc first", 0, "KTAV18R.E24", good, true, false, {}},
  };
  for (const Case& c : cases) {
    ReportCatcher catcher;
    harness::scratch_dir("print-font");
    harness::write_text_file(dir_ + c.file, c.bytes);
    const doc::Document document;
    printing::PrintJob job(document, {.model = c.model}, catcher.reports_to());
    job.cancelled = c.cancelled;
    EXPECT_EQ(printing::load_print_font(job, "KTAV18"), c.ok) << c.what;
    EXPECT_EQ(job.font != nullptr, c.ok) << c.what;
    EXPECT_EQ(printing::glyph_advance(job, 'A'), c.ok ? 12 : 0) << c.what;
    EXPECT_EQ(printing::glyph_advance(job, 'B'), 0) << c.what;
    EXPECT_EQ(catcher.reports(), c.reports) << c.what;
  }
}

}  // namespace

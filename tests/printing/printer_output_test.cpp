// SPDX-License-Identifier: GPL-2.0-or-later
// What each printer family is sent, read back by the test interpreters: the
// passes of a tall dot matrix line, the 9-pin column packing, feeds of
// ink-less and empty lines, positioning without horiz_60_abs, the DeskJet's
// row compression, the LaserJet's downloads, and narrow bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "platform/platform.h"
#include "printing/printer_output.h"
#include "tests/printing/font_file_builder.h"
#include "tests/printing/print_job_fixture.h"

namespace {

using printing_test::DocLine;
using printing_test::FontFileBuilder;
using printing_test::GlyphEntryBytes;
using printing_test::JobBench;

constexpr char kAleph[] = "\x80";

// A fonts folder with the shipped printer definitions and a print font of
// our own under the block face's name; definition files can be replaced.
std::string fonts_with(const std::string& name, FontFileBuilder& font, bool laser = false) {
  const std::string dir = harness::scratch_dir("fonts-" + name);
  for (const char* file : {"E24.ESC", "X24.ESC", "LJ2.ESC"}) {
    std::filesystem::copy_file(printing_test::shipped_fonts() + file, dir + file);
  }
  harness::write_text_file(dir + (laser ? "TRAD18R.300" : "TRAD18R.E24"), font.text());
  return dir;
}

// A glyph of solid rows: width dots across, the rows first to last of a
// band whose baseline row is 50. Its advance of 36 puts the line's start on
// a whole column, so the glyph starts at band dot 0.
GlyphEntryBytes solid_glyph(uint8_t code, int width, int first_row, int last_row,
                            uint8_t fill = 0xFF) {
  const int height = last_row - first_row + 1;
  std::vector<uint8_t> bits(static_cast<size_t>((width + 7) / 8 * height), fill);
  return {code,
          0,
          static_cast<int16_t>(50 - first_row),
          36,
          0,
          static_cast<int16_t>(width),
          static_cast<int16_t>(height),
          bits};
}

// The commands after the feed to the page's top up to the form feed,
// leaving out the positioning before each pass. The page's end flushes the
// band once more: an empty band, which feeds a line.
std::vector<std::string> line_events(const page_test::Job& job) {
  std::vector<std::string> events;
  bool top_fed = false;
  for (const std::string& e : job.events) {
    if (e == "form feed") break;
    if (!top_fed) {
      top_fed = e.rfind("feed ", 0) == 0;
      continue;
    }
    if (e.rfind("position", 0) != 0) events.push_back(e);
  }
  return events;
}

TEST(DotMatrixOutput, ATallLinePrintsInPassesThatEndAtItsLastRow) {
  struct Case {
    int model;
    int first_row, last_row;
    std::vector<std::string> events;
  };
  const std::string pass = "graphics 24 dots 360 dpi 8 columns";
  const Case cases[] = {
      // Rows 21 to 50: passes of rows 3 to 26 and 27 to 50, after a feed of 3.
      {0, 21, 50, {"feed 3", pass, "feed 24", pass, "feed 33", "feed 60"}},
      {4, 21, 50, {"feed 3", pass, "feed 29", pass, "feed 40", "feed 72"}},
      // Rows 11 to 40: the first pass starts at row 0, the second ends at 40.
      {0, 11, 40, {pass, "feed 24", pass, "feed 36", "feed 60"}},
      {4, 11, 40, {pass, "feed 29", pass, "feed 43", "feed 72"}},
  };
  for (const Case& c : cases) {
    FontFileBuilder font(60, 50);
    font.entry(solid_glyph(0x80, 8, c.first_row, c.last_row));
    const std::string what = "model " + std::to_string(c.model) + ", rows " +
                             std::to_string(c.first_row) + " to " + std::to_string(c.last_row);
    JobBench bench("passes", {.model = c.model, .fonts = fonts_with("passes", font)});
    bench.document({{kAleph, "", true}});
    const page_test::Job job = bench.interpreted(bench.print());
    EXPECT_TRUE(job.errors.empty()) << what << ": " << job.errors.front();
    EXPECT_EQ(line_events(job), c.events) << what;
    // On the Epson every row lands where the band put it: a row is 1/180
    // inch, two dots of the page, below the band's top an inch down.
    if (c.model == 0) {
      const page_test::InkBox box = page_test::ink_box(job.pages.at(0), 0, 3959);
      EXPECT_EQ(box.top, (180 + c.first_row) * 2) << what;
      EXPECT_EQ(box.bottom, (180 + c.last_row) * 2 + 1) << what;
    }
  }
}

TEST(DotMatrixOutput, NinePinColumnsAndLinesWithoutInk) {
  struct Case {
    const char* what;
    int model;
    bool draft;
    GlyphEntryBytes glyph;
    std::vector<DocLine> lines;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      // Four band bytes: 8 columns for the first three, 3 for the fourth.
      {"9-pin, 4 band bytes",
       2,
       false,
       solid_glyph(0x80, 32, 40, 50),
       {{kAleph, "", true}},
       {"feed 27", "graphics 8 dots 120 dpi 11 columns", "feed 45", "feed 72"}},
      {"Proprinter 9-pin",
       3,
       false,
       solid_glyph(0x80, 32, 40, 50),
       {{kAleph, "", true}},
       {"feed 27", "graphics 8 dots 120 dpi 11 columns", "feed 45", "feed 72"}},
      {"24-pin in draft",
       0,
       true,
       solid_glyph(0x80, 8, 40, 50),
       {{kAleph, "", true}},
       {"feed 27", "graphics 8 dots 120 dpi 3 columns", "feed 33", "feed 60"}},
      // A glyph without ink, and an empty line: a line feed each.
      {"ink-less glyph",
       0,
       false,
       solid_glyph(0x80, 16, 40, 50, 0),
       {{kAleph, "", true}, {""}},
       {"feed 60", "feed 60", "feed 60"}},
      {"ink-less on the 9-pin",
       2,
       false,
       solid_glyph(0x80, 16, 40, 50, 0),
       {{""}, {""}},
       {"feed 72", "feed 72", "feed 72"}},
  };
  for (const Case& c : cases) {
    FontFileBuilder font(60, 50);
    font.entry(c.glyph);
    JobBench bench("columns",
                   {.model = c.model, .draft = c.draft, .fonts = fonts_with("columns", font)});
    bench.document(c.lines);
    // A stray column byte would be read as a command and reported.
    const page_test::Job job = bench.interpreted(bench.print());
    EXPECT_TRUE(job.errors.empty()) << c.what << ": " << job.errors.front();
    EXPECT_EQ(line_events(job), c.events) << c.what;
  }
}

// Without horiz_60_abs (or on a 9-pin model, whatever the file says) the
// head goes to the 1/10 inch column at or left of the place and the rest,
// up to 35 of 1/360 inch, is made inside the band: the page is the same,
// but 8 columns stand 18/360 inch right of 45/60 inch.
TEST(DotMatrixOutput, PositionsByColumnsRoundDownAndTheBandMakesUpTheRest) {
  JobBench by_sixtieths("sixtieths", {.model = 0});
  by_sixtieths.document_file("PSALM23.KAV");
  const page_test::Job reference = by_sixtieths.interpreted(by_sixtieths.print());
  ASSERT_EQ(reference.pages.size(), 1u);

  const std::string fonts = harness::scratch_dir("no-horiz");
  for (const auto& entry : std::filesystem::directory_iterator(printing_test::shipped_fonts())) {
    std::filesystem::copy_file(entry.path(), fonts + entry.path().filename().string());
  }
  std::string definition = harness::read_text_file(fonts + "E24.ESC");
  definition.erase(definition.find("horiz_60_abs="), std::string("horiz_60_abs=\"e$\"\n").size());
  harness::write_text_file(fonts + "E24.ESC", definition);
  JobBench by_columns("columns-only", {.model = 0, .fonts = fonts});
  by_columns.document_file("PSALM23.KAV");
  const page_test::Job job = by_columns.interpreted(by_columns.print());
  ASSERT_EQ(job.pages.size(), 1u);
  EXPECT_TRUE(job.errors.empty());
  for (const std::string& e : job.events) EXPECT_EQ(e.rfind("position 1/60", 0), std::string::npos);

  const page_test::Page& a = reference.pages[0];
  const page_test::Page& b = job.pages[0];
  long differing = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) differing += a.at(x, y) != b.at(x + 18, y);
  }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(a.ink_dots(), b.ink_dots());

  // The 9-pin model positions by columns even with horiz_60_abs in its file.
  JobBench nine_pin("nine-pin-position", {.model = 2});
  nine_pin.document_file("PSALM23.KAV");
  for (const std::string& e : nine_pin.interpreted(nine_pin.print()).events) {
    EXPECT_EQ(e.rfind("position 1/60", 0), std::string::npos);
  }
}

std::vector<uint8_t> unpack(const std::vector<uint8_t>& packed) {
  std::vector<uint8_t> row;
  for (size_t i = 0; i < packed.size();) {
    const int h = static_cast<int8_t>(packed[i++]);
    if (h >= 0) {
      row.insert(row.end(), packed.begin() + static_cast<long>(i),
                 packed.begin() + static_cast<long>(i) + h + 1);
      i += static_cast<size_t>(h) + 1;
    } else {
      row.insert(row.end(), static_cast<size_t>(1 - h), packed[i++]);
    }
  }
  return row;
}

std::vector<uint8_t> packed(const std::vector<uint8_t>& row) {
  std::vector<uint8_t> out(row.size() * 2 + 2);
  out.resize(static_cast<size_t>(
      printing::pack_bits(row.data(), static_cast<int>(row.size()), out.data())));
  return out;
}

TEST(DeskJetRows, PackBitsRuns) {
  std::vector<uint8_t> different(128);
  for (int i = 0; i < 128; ++i) different[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
  std::vector<uint8_t> one_literal = {127};
  one_literal.insert(one_literal.end(), different.begin(), different.end());
  std::vector<uint8_t> longer = different;
  longer.push_back(0xEE);
  std::vector<uint8_t> two_literals = one_literal;
  two_literals.insert(two_literals.end(), {0, 0xEE});

  struct Case {
    const char* what;
    std::vector<uint8_t> row, expected;
  };
  const Case cases[] = {
      {"128 different bytes", different, one_literal},
      {"129 different bytes", longer, two_literals},
      {"300 zeros", std::vector<uint8_t>(300, 0), {0x81, 0, 0x81, 0, 0xD5, 0}},
      {"a pair before two different bytes stays literal", {1, 1, 2, 3, 4}, {4, 1, 1, 2, 3, 4}},
      {"a pair at the end is a run", {5, 1, 1}, {0, 5, 0xFF, 1}},
      {"a run between literals", {7, 2, 2, 2, 9}, {0, 7, 0xFE, 2, 0, 9}},
      {"one byte", {42}, {0, 42}},
  };
  for (const Case& c : cases) EXPECT_EQ(packed(c.row), c.expected) << c.what;

  // Any row comes back whole, in at most twice its size.
  std::mt19937 random(7);
  for (int n = 0; n < 2000; ++n) {
    std::vector<uint8_t> row(1 + random() % 400);
    uint8_t b = 0;
    for (uint8_t& v : row) {
      if (random() % 3 == 0) b = static_cast<uint8_t>(random() % 4);
      v = b;
    }
    const std::vector<uint8_t> p = packed(row);
    ASSERT_EQ(unpack(p), row) << n;
    ASSERT_LE(p.size(), row.size() * 2) << n;
  }
}

TEST(LaserJetOutput, EachCodeIsDownloadedOnceAndNeverTheSpace) {
  JobBench bench("downloads", {.model = 5});
  bench.document_file("PSALM23.KAV");
  const page_test::Job job = bench.interpreted(bench.print());
  EXPECT_TRUE(job.errors.empty());
  EXPECT_EQ(job.downloads.count(' '), 0u);
  EXPECT_GT(job.downloads.size(), 30u);
  for (const auto& [code, times] : job.downloads) EXPECT_EQ(times, 1) << code;
  EXPECT_GT(job.characters_printed, 200);
}

// The band is capped at 65520 bytes and at the free memory; a raster line
// goes on in a fresh band when the band is full, so a narrow band prints the
// same page; a dot matrix band has no continuation and leaves out what does
// not fit; too little memory is error 10.
TEST(PrintBand, SizedByTheCapAndTheFreeMemory) {
  {
    FontFileBuilder font(300, 250);
    font.entry(solid_glyph(0x80, 8, 40, 50));
    JobBench bench("cap", {.model = 0, .fonts = fonts_with("cap", font)});
    bench.document({{kAleph, "", true}});
    ASSERT_TRUE(printing::start_print_job(bench.job()));
    ASSERT_TRUE(printing::set_up_print_font(bench.job(), "TRAD18"));
    EXPECT_EQ(bench.job().band.rows, 300);
    EXPECT_EQ(bench.job().band.row_bytes, 65520 / 300);
    printing::end_print_job(bench.job());
  }
  for (int model : {6, 7, 0}) {
    JobBench wide("wide" + std::to_string(model), {.model = model});
    wide.document_file("PSALM23.KAV");
    const page_test::Job full = wide.interpreted(wide.print());

    JobBench narrow("narrow" + std::to_string(model), {.model = model});
    narrow.document_file("PSALM23.KAV");
    platform::set_memory_budget(1L << 40);
    const long allocated = (1L << 40) - platform::free_memory_bytes();
    // A band of about 60 bytes a row (with the DeskJet's row buffer).
    const int rows = model == 0 ? 47 : 78;
    platform::set_memory_budget(allocated + 60L * (rows + 2));
    const page_test::Job job = narrow.interpreted(narrow.print());
    EXPECT_TRUE(job.errors.empty()) << model;
    ASSERT_EQ(job.pages.size(), 1u) << model;
    if (model == 0) {
      // Only the glyphs at each line's left end, within the band, printed,
      // each where it belongs.
      EXPECT_GT(job.pages[0].ink_dots(), 0);
      EXPECT_LT(job.pages[0].ink_dots(), full.pages[0].ink_dots() / 2);
      long strays = 0;
      for (size_t i = 0; i < job.pages[0].ink.size(); ++i) {
        strays += job.pages[0].ink[i] && !full.pages[0].ink[i];
      }
      EXPECT_EQ(strays, 0);
      continue;
    }
    EXPECT_TRUE(job.pages[0].ink == full.pages[0].ink) << model;

    platform::set_memory_budget(allocated + 9L * (rows + 2));
    EXPECT_EQ(narrow.print().size(), 0u) << model;
    ASSERT_EQ(narrow.reports().size(), 1u) << model << narrow.job().band.row_bytes;
    EXPECT_EQ(narrow.reports().back(), (printing_test::Report{10, "print"})) << model;
  }
}

}  // namespace

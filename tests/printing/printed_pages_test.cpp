// SPDX-License-Identifier: GPL-2.0-or-later
// Printed pages: the test interpreters paint what a job sent, and the pages
// are compared with goldens and with one another across the eight models.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/harness/golden.h"
#include "tests/printing/print_job_fixture.h"

namespace {

using printing_test::JobBench;

// One printed line's ink, in inches from the paper's top left corner.
struct LineInk {
  double left = 0, right = 0, top = 0, bottom = 0;
  double area = 0;  // square inches
};

// The lines of a page, looked for step thirds of an inch apart from
// first_line down (the top of the first line's band, in inches).
std::vector<LineInk> line_inks(const page_test::Page& page, double first_line, int step = 1) {
  std::vector<LineInk> lines;
  const double dpi = page.dpi;
  for (int slot = 0; slot < 27; slot += step) {
    const int top = static_cast<int>((first_line + slot / 3.0 - 0.05) * dpi);
    const int bottom = static_cast<int>((first_line + (slot + step) / 3.0 - 0.05) * dpi) - 1;
    const page_test::InkBox box = page_test::ink_box(page, top, bottom);
    if (box.empty()) continue;
    lines.push_back({box.left / dpi, (box.right + 1) / dpi, box.top / dpi, (box.bottom + 1) / dpi,
                     box.dots / (dpi * dpi)});
  }
  return lines;
}

// The LaserJet puts its first baseline one line advance (100 dots) below
// the top margin; the others put the top of the line's band there, so their
// baseline lies the print font's baseline row lower. The LaserJet's lines
// stand lower by the difference.
double laserjet_drop_inches(bool script) {
  const int baseline_row = script ? 80 : 57;  // of KTAV18R.300 and TRAD18R.300
  return (100 - baseline_row) / 300.0;
}

// The psalm; spread, with an empty line after each line, so that the script
// face's lines (taller than a line advance) stand apart on paper.
page_test::Job print_paragraph(int model, bool script, bool draft = false, bool spread = false) {
  JobBench bench("paragraph-" + std::to_string(model) + (script ? "s" : "b") + (draft ? "d" : ""),
                 {.model = model, .draft = draft, .script_font = script});
  bench.document_file("PSALM23.KAV");
  if (spread) bench.spread_lines();
  page_test::Job job = bench.interpreted(bench.print());
  EXPECT_TRUE(bench.reports().empty()) << model;
  return job;
}

void expect_clean(const page_test::Job& job, size_t pages, const std::string& what) {
  for (const std::string& e : job.errors) ADD_FAILURE() << what << ": " << e;
  EXPECT_EQ(job.pages.size(), pages) << what;
  EXPECT_EQ(job.form_feeds, static_cast<int>(pages)) << what;
  EXPECT_FALSE(job.ink_after_last_page) << what;
}

// The same pointed paragraph on every model, compared line by line with
// the PCL-4's page. The tolerances, in inches and in shares of the ink:
// - right ends 0.015 (every line is right-aligned at the margin; the last
//   glyph's bitmap ends a little differently at 360 and 300 dots an inch)
//   and left ends 0.04 (a line's width adds up advances rounded at each
//   resolution);
// - tops and bottoms 0.01. On the 9-pin models a band row is 1/216 inch
//   (three rows a pin 1/72 inch apart) instead of 1/180, so their lines are
//   5/6 as tall: their ink is expected 5/6 as far below the band's top,
//   within 0.015 (a pin covers three rows);
// - ink 5%, but the LQ-1500 prints two band dots as one column of 1/180
//   inch and the 9-pin models three as one column of 1/120 inch with dots
//   1/72 inch tall, which thickens every stroke: 15% and 50%.
TEST(PrintedPages, EveryModelPrintsTheSameLines) {
  for (bool script : {false, true}) {
    const page_test::Job reference = print_paragraph(7, script, false, true);
    expect_clean(reference, 1, "PCL-4");
    ASSERT_EQ(reference.pages.size(), 1u);
    const std::vector<LineInk> expected = line_inks(reference.pages[0], 1.0, 2);
    ASSERT_EQ(expected.size(), 7u) << script;  // the psalm's seven lines
    for (int model = 0; model < 7; ++model) {
      const bool nine_pin = model == 2 || model == 3;
      const double height = nine_pin ? 180.0 / 216.0 : 1.0;
      const double ink = model == 1 ? 0.15 : nine_pin ? 0.5 : 0.05;
      const double vertical = nine_pin ? 0.015 : 0.01;
      const std::string what =
          std::string(script ? "script" : "block") + " on model " + std::to_string(model);
      const page_test::Job job = print_paragraph(model, script, false, true);
      expect_clean(job, 1, what);
      if (job.pages.empty()) continue;
      const double drop = model == 5 ? laserjet_drop_inches(script) : 0;
      const std::vector<LineInk> lines = line_inks(job.pages[0], 1.0 + drop, 2);
      ASSERT_EQ(lines.size(), expected.size()) << what;
      for (size_t i = 0; i < lines.size(); ++i) {
        const LineInk& a = lines[i];
        const LineInk& e = expected[i];
        const double band_top = 1.0 + 2.0 * static_cast<double>(i) / 3.0;
        const std::string line = what + ", line " + std::to_string(i + 1);
        EXPECT_NEAR(a.right, e.right, 0.015) << line;
        EXPECT_NEAR(a.left, e.left, 0.04) << line;
        EXPECT_NEAR(a.top - drop, band_top + (e.top - band_top) * height, vertical) << line;
        EXPECT_NEAR(a.bottom - drop, band_top + (e.bottom - band_top) * height, vertical) << line;
        EXPECT_NEAR(a.area / e.area, 1.0, ink) << line;
      }
    }
  }
}

// The paragraph's pages as goldens: the part of the page that holds the
// text, at the interpreter's resolution, and nothing printed beyond it.
TEST(PrintedPages, PointedParagraphGoldens) {
  struct Case {
    const char* name;
    int model;
    bool draft;
  };
  const Case cases[] = {{"epson24", 0, false}, {"epson9_draft", 2, true}, {"laserjet", 5, false}};
  for (const Case& c : cases) {
    for (bool script : {false, true}) {
      const std::string name = std::string("printed_") + c.name + (script ? "_script" : "_block");
      const page_test::Job job = print_paragraph(c.model, script, c.draft);
      expect_clean(job, 1, name);
      if (job.pages.empty()) continue;
      const page_test::Page& page = job.pages[0];
      // From 0.75 inch across and 0.9 down, 7 inches by 3.
      const int dpi = page.dpi;
      const int x = dpi * 3 / 4, y = dpi * 9 / 10, w = dpi * 7, h = dpi * 3;
      const page_test::Page piece = page_test::cropped(page, x, y, w, h);
      EXPECT_EQ(piece.ink_dots(), page.ink_dots()) << name << ": ink outside the golden's part";
      const std::string path = harness::scratch_dir("printed-golden") + name + ".png";
      ASSERT_TRUE(page_test::write_page_png(piece, path));
      EXPECT_EQ(harness::compare_with_golden(path, name), "") << name;
    }
  }
}

// 28 lines: 27 on the first page, the last one alone on the second, each
// page ended by a form feed.
TEST(PrintedPages, TwentyEightLinesMakeTwoPages) {
  for (int model = 0; model < 8; ++model) {
    JobBench bench("pages-" + std::to_string(model), {.model = model});
    std::vector<printing_test::DocLine> lines;
    for (int i = 0; i < 28; ++i)
      lines.push_back({"avk" + std::string(1, static_cast<char>('a' + i % 20))});
    bench.document(lines);
    const page_test::Job job = bench.interpreted(bench.print());
    const std::string what = "model " + std::to_string(model);
    expect_clean(job, 2, what);
    if (job.pages.size() != 2) continue;
    const double first = model == 5 ? 1.0 + laserjet_drop_inches(false) : 1.0;
    EXPECT_EQ(line_inks(job.pages[0], first).size(), 27u) << what;
    const std::vector<LineInk> second = line_inks(job.pages[1], first);
    ASSERT_EQ(second.size(), 1u) << what;
    // At the top of the second page, where the first page's first line is.
    EXPECT_NEAR(second[0].top, line_inks(job.pages[0], first)[0].top, 0.01) << what;
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// The preview's pages are the printed pages: on every model, in both print
// qualities where they differ, each page image is the page the test
// interpreters paint from the bytes the printer gets, dot for dot; any page
// is laid out alone, and laying it out sends nothing.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "printing/page_image.h"
#include "tests/printing/print_job_fixture.h"

namespace {

using printing_test::JobBench;

// The page image at an interpreter's resolution: each dot of the image
// painted from where its column and row begin to where the next begin.
page_test::Page at_resolution(const printing::PageImage& image, int dpi) {
  page_test::Page page(dpi);
  for (int y = 0; y < image.height; ++y) {
    const int top = y * dpi / image.dpi_y, bottom = (y + 1) * dpi / image.dpi_y;
    for (int x = 0; x < image.width; ++x) {
      if (!image.ink_at(x, y)) continue;
      const int left = x * dpi / image.dpi_x, right = (x + 1) * dpi / image.dpi_x;
      for (int py = top; py < bottom; ++py) {
        for (int px = left; px < right; ++px) page.paint(px, py);
      }
    }
  }
  return page;
}

TEST(PreviewPages, EachPageImageIsThePrintedPageDotForDot) {
  struct Case {
    const char* name;
    int model;
    bool draft;
  };
  const Case cases[] = {
      {"Epson 24-pin", 0, false},
      {"Epson 24-pin in draft", 0, true},
      {"LQ-1500", 1, false},
      {"Epson 9-pin", 2, false},
      {"Epson 9-pin in draft", 2, true},
      {"IBM 9-pin", 3, false},
      {"IBM 24-pin", 4, false},
      {"IBM 24-pin in draft", 4, true},
      {"LaserJet", 5, false},
      {"DeskJet", 6, false},
      {"PCL-4", 7, false},
  };
  for (const Case& c : cases) {
    for (bool script : {false, true}) {
      const std::string what = std::string(c.name) + (script ? ", script" : ", block");
      // Every byte sent to the port looks for a key, and lets a millisecond
      // of the virtual clock pass: the script outlasts the job.
      JobBench bench(
          "preview-pages",
          {.model = c.model, .draft = c.draft, .script_font = script, .keys = "wait 600000\n"});
      bench.psalm_four_times();
      std::vector<page_test::Page> previewed;
      {
        const std::unique_ptr<printing::PrintJob> job = bench.preview_job();
        ASSERT_TRUE(job) << what;
        // Page 2 first: a page owes nothing to the one before it.
        for (int page : {2, 1}) {
          ASSERT_TRUE(printing::render_page(*job, page)) << what;
          previewed.insert(previewed.begin(), at_resolution(job->page, job->page.dpi_x));
        }
      }
      EXPECT_FALSE(platform::path_exists(bench.dir() + "job.prn")) << what << ": sent";
      const page_test::Job printed = bench.interpreted(bench.print());
      ASSERT_TRUE(printed.errors.empty()) << what << ": " << printed.errors[0];
      ASSERT_EQ(printed.pages.size(), 2u) << what;
      for (size_t page = 0; page < 2; ++page) {
        EXPECT_GT(printed.pages[page].ink_dots(), 1000) << what;
        EXPECT_EQ(page_test::differing_dots(previewed[page], printed.pages[page]), 0)
            << what << ", page " << page + 1;
      }
      EXPECT_TRUE(bench.reports().empty()) << what;
    }
  }
}

}  // namespace

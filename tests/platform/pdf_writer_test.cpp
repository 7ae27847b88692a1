// SPDX-License-Identifier: GPL-2.0-or-later
// PDF pages rendered back by poppler dot for dot: dots at random, shapes
// whose edges move a dot or more from row to row, and runs of every length
// the fax code has a word for, on sheets of odd widths whose rows carry
// stray bits past the sheet's edge.
#include "platform/pdf_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/harness/pdf_render.h"

namespace {

constexpr int kDpi = 300;

// Sheets are whole points across and down (multiples of 25 dots), as the
// printer's sheet is: cairo clips a page to whole points.
struct Sheet {
  int width = 0, height = 0, row_bytes = 0;
  std::vector<uint8_t> bits;

  Sheet(int w, int h) : width(w), height(h), row_bytes((w + 7) / 8 + 5) {
    bits.assign(static_cast<size_t>(row_bytes) * h, 0);
    // Stray bits past the edge, which are not dots of the sheet.
    for (int y = 0; y < h; ++y) {
      for (int x = width; x < row_bytes * 8; ++x) {
        if (x % 3) set(x, y);
      }
    }
  }
  void set(int x, int y) { bits[static_cast<size_t>(y) * row_bytes + x / 8] |= 0x80 >> (x % 8); }
  bool black(int x, int y) const {
    return bits[static_cast<size_t>(y) * row_bytes + x / 8] & (0x80 >> (x % 8));
  }
  void run(int x, int y, int length) {
    for (int i = 0; i < length; ++i) set(x + i, y);
  }
};

Sheet random_dots() {
  Sheet sheet(325, 100);
  std::mt19937 random(7);
  // The first rows blank, so the ink starts below the sheet's top.
  for (int y = 30; y < sheet.height; ++y) {
    for (int x = 0; x < sheet.width; ++x) {
      if (random() % 2) sheet.set(x, y);
    }
  }
  return sheet;
}

Sheet shapes() {
  Sheet sheet(1025, 275);
  std::mt19937 random(11);
  for (int n = 0; n < 40; ++n) {
    const int x = static_cast<int>(random() % 950), y = static_cast<int>(random() % 230);
    const int w = 1 + static_cast<int>(random() % 50), h = 1 + static_cast<int>(random() % 30);
    for (int r = 0; r < h; ++r) sheet.run(x, y + r, w);
  }
  // Slopes of 1 to 9 dots a row, both ways.
  for (int slope = 1; slope <= 9; ++slope) {
    for (int r = 0; r < 25; ++r) {
      sheet.run(20 + 100 * slope + slope * r, r, 4);
      sheet.run(100 * slope + 90 - slope * r, 230 + r, 3);
    }
  }
  return sheet;
}

// Every run length the code has a word for, in both colours: each row
// below a white one, so that its runs are written as lengths.
Sheet runs() {
  Sheet sheet(2725, 225);
  int y = 0;
  // Short runs in turn, white 0 to 62 and black 1 to 63.
  for (int first : {1, 45}) {
    int x = 0;
    for (int length = first; length < first + 44 && length < 64; ++length) {
      sheet.run(x + length - 1, y + 1, length);
      x += 2 * length - 1;
    }
    y += 2;
  }
  // Each multiple of 64 up to the longest word, 2560, and then some.
  std::vector<int> lengths = {63, 64, 1728, 2560, 2624, 2690};
  for (int k = 1; k <= 41; ++k) lengths.push_back(64 * k + 7 * k % 64);
  for (int length : lengths) {
    sheet.run(0, y + 1, length);                     // black, then white
    sheet.run(length, y + 3, sheet.width - length);  // white, then black to the last dot
    y += 4;
  }
  sheet.run(0, y++, sheet.width);  // all black
  ++y;                             // all white
  sheet.set(0, y++);
  sheet.set(sheet.width - 1, y++);
  for (int x = 0; x < sheet.width; x += 2) sheet.set(x, y);  // every other dot
  return sheet;
}

TEST(PdfWriter, PagesRenderAsTheirDots) {
  if (!harness::have_poppler()) GTEST_SKIP() << "poppler-utils are not installed";
  // The last sheet has no ink but its stray bits: a page with no image.
  const std::vector<Sheet> sheets = {random_dots(), shapes(), runs(), Sheet(75, 50)};
  const std::string pdf = harness::scratch_dir("pdf-writer") + "pages.pdf";
  {
    auto sink = platform::open_file_printer(pdf);
    ASSERT_TRUE(sink);
    auto document = platform::PdfDocument::begin(*sink);
    ASSERT_TRUE(document);
    for (const Sheet& sheet : sheets) {
      ASSERT_TRUE(
          document->add_page(sheet.bits.data(), sheet.width, sheet.height, sheet.row_bytes, kDpi));
    }
    ASSERT_TRUE(document->finish());
    ASSERT_TRUE(sink->close(true));
  }
  for (size_t n = 0; n < sheets.size(); ++n) {
    const Sheet& sheet = sheets[n];
    harness::RenderedPage page;
    ASSERT_TRUE(harness::render_pdf_page(pdf, static_cast<int>(n) + 1, kDpi, page)) << n;
    ASSERT_EQ(page.width, sheet.width) << n;
    ASSERT_EQ(page.height, sheet.height) << n;
    long differing = 0;
    for (int y = 0; y < sheet.height; ++y) {
      for (int x = 0; x < sheet.width; ++x) differing += page.black(x, y) != sheet.black(x, y);
    }
    EXPECT_EQ(differing, 0) << "page " << n + 1;
  }
}

}  // namespace

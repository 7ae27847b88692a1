// SPDX-License-Identifier: GPL-2.0-or-later
// A page of a PDF as poppler's pdftoppm renders it in black and white: the
// tests of the PDF printer compare its dots with what was meant.
#pragma once

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/harness/program_run.h"

namespace harness {

inline bool have_poppler() {
  return std::system("pdfinfo -v >/dev/null 2>&1") == 0 &&
         std::system("pdftoppm -v >/dev/null 2>&1") == 0;
}

struct RenderedPage {
  int width = 0, height = 0;
  std::vector<uint8_t> bits;  // rows of whole bytes, the first dot in the high bit, 1 black

  int row_bytes() const { return (width + 7) / 8; }
  bool black(int x, int y) const {
    return bits[static_cast<size_t>(y) * row_bytes() + x / 8] & (0x80 >> (x % 8));
  }
};

// Page `page` of pdf at dpi dots an inch; false when pdftoppm fails or its
// picture cannot be read.
inline bool render_pdf_page(const std::string& pdf, int page, int dpi, RenderedPage& out) {
  const std::string stem = pdf + "-page";
  const std::string number = std::to_string(page);
  const RunResult run = run_command({"/usr/bin/env", "pdftoppm", "-r", std::to_string(dpi), "-mono",
                                     "-f", number, "-l", number, "-singlefile", pdf, stem});
  if (run.exit_code != 0) return false;
  const std::string data = read_text_file(stem + ".pbm");
  // P4, width, height, one whitespace, then the rows.
  size_t at = 0;
  auto field = [&]() {
    while (at < data.size() && std::isspace(static_cast<unsigned char>(data[at]))) ++at;
    const size_t start = at;
    while (at < data.size() && !std::isspace(static_cast<unsigned char>(data[at]))) ++at;
    return data.substr(start, at - start);
  };
  if (field() != "P4") return false;
  out.width = std::atoi(field().c_str());
  out.height = std::atoi(field().c_str());
  ++at;
  const size_t size = static_cast<size_t>(out.row_bytes()) * out.height;
  if (out.width <= 0 || out.height <= 0 || data.size() < at + size) return false;
  out.bits.assign(data.begin() + static_cast<long>(at),
                  data.begin() + static_cast<long>(at + size));
  return true;
}

}  // namespace harness

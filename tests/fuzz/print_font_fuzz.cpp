// SPDX-License-Identifier: GPL-2.0-or-later
// Any print font file is opened or refused, and every glyph it yields is
// read and expanded without reading or writing past a buffer; the reports
// are caught.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/program_dirs.h"
#include "printing/print_font.h"
#include "printing/print_reports.h"

namespace {

bool set_up() {
  platform::fonts_dir = "/tmp/kaviron-font-fuzz-" + std::to_string(::getpid()) + "/";
  ::mkdir(platform::fonts_dir.c_str(), 0700);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = set_up();
  (void)ready;
  std::ofstream(platform::fonts_dir + "TRAD18R.E24", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // The dot matrix font, its reports caught.
  const printing::PrintReports reports([](int, const std::string&) {});
  auto font = printing::open_print_font("TRAD18", false, reports);
  if (!font) return 0;
  volatile unsigned sum = 0;
  for (int code = 0; code < 256; ++code) {
    const printing::PrintGlyph* glyph = printing::print_glyph(*font, static_cast<uint8_t>(code));
    if (!glyph) continue;
    const uint8_t* bits = printing::glyph_bitmap(*font, *glyph);
    const long bytes = printing::plain_bitmap_bytes(glyph->width, glyph->height);
    for (long i = 0; i < bytes; ++i) sum = sum + bits[i];
  }
  printing::close_print_font(font);
  return 0;
}

// SPDX-License-Identifier: GPL-2.0-or-later
// The print job's font: opened at the start of a job, measured and drawn
// with while it runs, released at its end.
#include "printing/print_font.h"
#include "printing/print_reports.h"

namespace printing {

namespace {

std::unique_ptr<PrintFont> g_job_font;

}  // namespace

bool load_print_font(const std::string& base_name, bool (*cancelled)()) {
  close_print_font(g_job_font);
  if (cancelled && cancelled()) return false;
  g_job_font = open_print_font(base_name);
  if (!g_job_font) {
    show_print_message("Could not load font \"" + base_name + "\"\n");
    return false;
  }
  return true;
}

PrintFont* job_print_font() {
  return g_job_font.get();
}

int glyph_advance(uint8_t code) {
  if (!g_job_font) return 0;
  const PrintGlyph* glyph = print_glyph(*g_job_font, code);
  return glyph ? glyph->advance : 0;
}

void close_job_print_font() {
  close_print_font(g_job_font);
}

}  // namespace printing

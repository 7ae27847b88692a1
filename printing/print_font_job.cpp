// SPDX-License-Identifier: GPL-2.0-or-later
// The print job's font: opened at the start of a job, measured and drawn
// with while it runs, released at its end.
#include "printing/print_font.h"
#include "printing/print_job.h"
#include "printing/printer_port.h"
#include "printing/printer_table.h"

namespace printing {

bool load_print_font(PrintJob& job, const std::string& base_name) {
  close_print_font(job.font);
  if (job.cancelled || check_print_cancel(job)) return false;
  job.font = open_print_font(base_name, uses_300_dpi_fonts(job.printer.model), job.reports);
  if (!job.font) {
    job.reports.message("Could not load font \"" + base_name + "\"\n");
    return false;
  }
  return true;
}

int glyph_advance(PrintJob& job, uint8_t code) {
  if (!job.font) return 0;
  const PrintGlyph* glyph = print_glyph(*job.font, code);
  return glyph ? glyph->advance : 0;
}

void close_job_print_font(PrintJob& job) {
  close_print_font(job.font);
}

}  // namespace printing

// SPDX-License-Identifier: GPL-2.0-or-later
// A print job's making, and what it gives back when it goes however it
// ends: the print font, the band and the row buffer, the PDF page and
// document, and the port's output, dropped unsent.
#include "printing/print_job.h"

#include <utility>

#include "platform/platform.h"
#include "printing/print_font.h"
#include "printing/printer_table.h"

namespace printing {

PrintJob::PrintJob(const doc::Document& printed, const PrinterChoice& chosen,
                   PrintReports reports_to)
    : document(printed),
      printer(chosen),
      reports(std::move(reports_to)),
      output(is_pdf(chosen.model) ? JobOutput::kPdfDocument : JobOutput::kPort) {}

PrintJob::~PrintJob() {
  close_print_font(font);
  release_band(*this);
  release_page_image(page);
  pdf.document.reset();
  if (pdf.sink) pdf.sink->close(false);
  drop_printer_output(*this);
}

}  // namespace printing

// SPDX-License-Identifier: GPL-2.0-or-later
#include "printing/pdf_output.h"

#include <memory>

#include "platform/pdf_writer.h"
#include "printing/ports_file.h"
#include "printing/print_job.h"
#include "printing/print_reports.h"
#include "printing/printer_port.h"

namespace printing {
namespace {

constexpr int kPrintingError = 12;

}  // namespace

std::string pdf_file_name(const std::string& document_name) {
  // Without a slash, npos + 1 wraps round to 0 and the whole name is kept.
  std::string name = document_name.substr(document_name.find_last_of('/') + 1);
  // Only the last extension goes, and a leading dot is not taken for one: A.B.KAV gives A.B.pdf,
  // .KAV gives .KAV.pdf.
  if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  if (name.empty()) name = "UNTITLED";
  return name + ".pdf";
}

bool open_pdf_output(PrintJob& job, const std::string& document_name) {
  job.destination = load_port_destinations()[job.printer.port];
  const platform::PrinterDestination& destination = job.destination;
  using Kind = platform::PrinterDestination::Kind;
  if (destination.kind == Kind::kRefused) {
    // Never the documents folder in its place.
    report_destination_error(job, platform::destination_text(destination), destination.reason);
    return false;
  }
  if (destination.kind == Kind::kQueue) {
    job.pdf.destination = destination.target;
    job.pdf.sink = platform::open_queue_printer_converting(destination.target);
  } else {
    if (destination.kind == Kind::kFile) {
      job.pdf.destination = destination.target;
    } else {
      // A port left at its printer device: the documents folder.
      const std::string folder = platform::user_documents_dir();
      job.pdf.destination = folder.empty() ? std::string() : folder + pdf_file_name(document_name);
    }
    if (!job.pdf.destination.empty())
      job.pdf.sink = platform::open_file_printer(job.pdf.destination);
  }
  if (job.pdf.sink) {
    let_esc_cancel_waits(job, *job.pdf.sink);
    job.pdf.document = platform::PdfDocument::begin(*job.pdf.sink);
  }
  if (!job.pdf.document) {
    job.reports.error(kPrintingError, job.pdf.destination.empty() ? "PDF" : job.pdf.destination);
    // Nothing was written: the job ends without a second report.
    if (job.pdf.sink) job.pdf.sink->close(false);
    job.pdf.sink.reset();
    return false;
  }
  return true;
}

void finish_pdf_page(PrintJob& job) {
  const PageImage& page = job.page;
  if (!job.pdf.document || !page.bits) return;
  if (!job.cancelled &&
      !job.pdf.document->add_page(page.bits, page.width, page.height, page.row_bytes, page.dpi_x)) {
    job.pdf.lost = true;
    job.cancelled = true;
  }
}

void close_pdf_output(PrintJob& job) {
  if (!job.pdf.sink) return;
  bool kept = false;
  if (!job.cancelled && job.pdf.document && job.pdf.document->finish()) {
    job.pdf.document.reset();
    kept = job.pdf.sink->close(true);
  } else {
    job.pdf.document.reset();
    job.pdf.sink->close(false);
  }
  job.pdf.sink.reset();
  const bool to_file = job.destination.kind != platform::PrinterDestination::Kind::kQueue;
  if (kept && to_file) job.pdf.file_written = job.pdf.destination;
  if (!kept && !job.esc_pressed && (job.pdf.lost || !job.cancelled)) {
    job.reports.error(kPrintingError, job.pdf.destination);
  }
  if (!kept) job.cancelled = true;
}

}  // namespace printing

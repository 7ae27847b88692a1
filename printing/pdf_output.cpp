// SPDX-License-Identifier: GPL-2.0-or-later
#include "printing/pdf_output.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/pdf_writer.h"
#include "platform/platform.h"
#include "printing/page_geometry.h"
#include "printing/ports_file.h"
#include "printing/print_job.h"
#include "printing/print_reports.h"
#include "printing/printer_port.h"

namespace printing {
namespace {

constexpr int kNotEnoughMemory = 10;
constexpr int kPrintingError = 12;
constexpr int kDpi = 300;
constexpr int kPageRowBytes = (kPageWidthDots + 7) / 8;

void release_page(PrintJob& job) {
  platform::release(job.pdf.page);
  job.pdf.page = nullptr;
}

}  // namespace

std::string pdf_file_name(const std::string& document_name) {
  std::string name = document_name.substr(document_name.find_last_of('/') + 1);
  if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  if (name.empty()) name = "UNTITLED";
  return name + ".pdf";
}

bool open_pdf_output(PrintJob& job, const std::string& document_name) {
  const platform::PrinterDestination destination = load_port_destinations()[job.printer.port];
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

bool set_up_pdf_page(PrintJob& job) {
  release_page(job);
  const long size = static_cast<long>(kPageRowBytes) * kPageHeightDots;
  job.pdf.page = static_cast<uint8_t*>(platform::allocate(size));
  if (!job.pdf.page) {
    job.reports.error(kNotEnoughMemory, "print");
    return false;
  }
  std::memset(job.pdf.page, 0, static_cast<size_t>(size));
  return true;
}

void put_band_on_pdf_page(PrintJob& job) {
  if (!job.pdf.page || !job.band.bits || job.band.used == 0) return;
  const int bytes = (job.band.used + 7) / 8;
  const int left = kLaserOriginDots + job.head_x;  // the band's dot 0 on the paper
  const int shift = ((left % 8) + 8) % 8;
  const int first = (left - shift) / 8;  // the page byte of band byte 0
  // Whole bytes ORed in, split over two page bytes; dots off the paper's
  // sides are left out. Band byte i goes to page bytes first + i (its left
  // part) and first + i + 1 (its right part, when shifted): the band bytes
  // whose parts land on the page.
  const int left_from = std::max(0, -first), left_to = std::min(bytes, kPageRowBytes - first);
  const int right_from = std::max(0, -first - 1);
  const int right_to = std::min(bytes, kPageRowBytes - first - 1);
  for (int row = 0; row < job.band.rows; ++row) {
    const int y = job.paper_y + row;
    if (y < 0 || y >= kPageHeightDots) continue;
    const uint8_t* in = job.band.bits + static_cast<long>(row) * job.band.row_bytes;
    uint8_t* out = job.pdf.page + static_cast<long>(y) * kPageRowBytes;
    for (int i = left_from; i < left_to; ++i) {
      out[first + i] |= static_cast<uint8_t>(in[i] >> shift);
    }
    if (shift == 0) continue;
    for (int i = right_from; i < right_to; ++i) {
      out[first + i + 1] |= static_cast<uint8_t>(in[i] << (8 - shift));
    }
  }
}

void finish_pdf_page(PrintJob& job) {
  if (!job.pdf.document || !job.pdf.page) return;
  if (!job.cancelled && !job.pdf.document->add_page(job.pdf.page, kPageWidthDots, kPageHeightDots,
                                                    kPageRowBytes, kDpi)) {
    job.pdf.lost = true;
    job.cancelled = true;
  }
  std::memset(job.pdf.page, 0, static_cast<size_t>(kPageRowBytes) * kPageHeightDots);
}

void close_pdf_output(PrintJob& job) {
  release_page(job);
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
  const bool to_file =
      load_port_destinations()[job.printer.port].kind != platform::PrinterDestination::Kind::kQueue;
  if (kept && to_file) job.pdf.file_written = job.pdf.destination;
  if (!kept && !job.esc_pressed && (job.pdf.lost || !job.cancelled)) {
    job.reports.error(kPrintingError, job.pdf.destination);
  }
  if (!kept) job.cancelled = true;
}

}  // namespace printing

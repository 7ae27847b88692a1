// SPDX-License-Identifier: GPL-2.0-or-later
#include "printing/pdf_output.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "editor/text_buffer.h"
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

std::unique_ptr<platform::PrinterDevice> g_sink;
std::unique_ptr<platform::PdfDocument> g_document;
std::string g_destination;
std::string g_file_written;
uint8_t* g_page = nullptr;
bool g_lost = false;  // a page or the document's end could not be written

void release_page() {
  platform::release(g_page);
  g_page = nullptr;
}

}  // namespace

std::string pdf_file_name(const std::string& document_name) {
  std::string name = document_name.substr(document_name.find_last_of('/') + 1);
  if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  if (name.empty()) name = "UNTITLED";
  return name + ".pdf";
}

bool open_pdf_output() {
  reset_pdf_output();
  g_file_written.clear();
  const platform::PrinterDestination destination = load_port_destinations()[printer_port];
  using Kind = platform::PrinterDestination::Kind;
  if (destination.kind == Kind::kRefused) {
    // Never the documents folder in its place.
    report_destination_error(platform::destination_text(destination), destination.reason);
    return false;
  }
  if (destination.kind == Kind::kQueue) {
    g_destination = destination.target;
    g_sink = platform::open_queue_printer_converting(destination.target);
  } else {
    if (destination.kind == Kind::kFile) {
      g_destination = destination.target;
    } else {
      // A port left at its printer device: the documents folder.
      const std::string folder = platform::user_documents_dir();
      g_destination =
          folder.empty() ? std::string() : folder + pdf_file_name(editor::document_name);
    }
    if (!g_destination.empty()) g_sink = platform::open_file_printer(g_destination);
  }
  if (g_sink) g_document = platform::PdfDocument::begin(*g_sink);
  if (!g_document) {
    report_print_error(kPrintingError, g_destination.empty() ? "PDF" : g_destination);
    reset_pdf_output();
    return false;
  }
  return true;
}

bool set_up_pdf_page() {
  release_page();
  const long size = static_cast<long>(kPageRowBytes) * kPageHeightDots;
  g_page = static_cast<uint8_t*>(platform::allocate(size));
  if (!g_page) {
    report_print_error(kNotEnoughMemory, "print");
    return false;
  }
  std::memset(g_page, 0, static_cast<size_t>(size));
  return true;
}

void put_band_on_pdf_page() {
  if (!g_page || !band.bits || band.used == 0) return;
  const int bytes = (band.used + 7) / 8;
  const int left = kLaserOriginDots + head_x;  // the band's dot 0 on the paper
  const int shift = ((left % 8) + 8) % 8;
  const int first = (left - shift) / 8;  // the page byte of band byte 0
  // Whole bytes ORed in, split over two page bytes; dots off the paper's
  // sides are left out. Band byte i goes to page bytes first + i (its left
  // part) and first + i + 1 (its right part, when shifted): the band bytes
  // whose parts land on the page.
  const int left_from = std::max(0, -first), left_to = std::min(bytes, kPageRowBytes - first);
  const int right_from = std::max(0, -first - 1);
  const int right_to = std::min(bytes, kPageRowBytes - first - 1);
  for (int row = 0; row < band.rows; ++row) {
    const int y = paper_y + row;
    if (y < 0 || y >= kPageHeightDots) continue;
    const uint8_t* in = band.bits + static_cast<long>(row) * band.row_bytes;
    uint8_t* out = g_page + static_cast<long>(y) * kPageRowBytes;
    for (int i = left_from; i < left_to; ++i) {
      out[first + i] |= static_cast<uint8_t>(in[i] >> shift);
    }
    if (shift == 0) continue;
    for (int i = right_from; i < right_to; ++i) {
      out[first + i + 1] |= static_cast<uint8_t>(in[i] << (8 - shift));
    }
  }
}

void finish_pdf_page() {
  if (!g_document || !g_page) return;
  if (!print_cancelled &&
      !g_document->add_page(g_page, kPageWidthDots, kPageHeightDots, kPageRowBytes, kDpi)) {
    g_lost = true;
    print_cancelled = true;
  }
  std::memset(g_page, 0, static_cast<size_t>(kPageRowBytes) * kPageHeightDots);
}

void close_pdf_output() {
  release_page();
  if (!g_sink) return;
  bool kept = false;
  if (!print_cancelled && g_document && g_document->finish()) {
    g_document.reset();
    kept = g_sink->close(true);
  } else {
    g_document.reset();
    g_sink->close(false);
  }
  g_sink.reset();
  const bool to_file =
      load_port_destinations()[printer_port].kind != platform::PrinterDestination::Kind::kQueue;
  if (kept && to_file) g_file_written = g_destination;
  if (!kept && !print_esc_pressed && (g_lost || !print_cancelled)) {
    report_print_error(kPrintingError, g_destination);
  }
  if (!kept) print_cancelled = true;
}

const std::string& pdf_file_written() {
  return g_file_written;
}

void reset_pdf_output() {
  release_page();
  g_document.reset();
  if (g_sink) g_sink->close(false);
  g_sink.reset();
  g_destination.clear();
  g_lost = false;
}

}  // namespace printing

// SPDX-License-Identifier: GPL-2.0-or-later
// The print job's life: its start on the chosen printer, the print font and
// the band, the document, and its end with the report of a job that failed
// without the user having seen why.
#include "printing/print_run.h"

#include <algorithm>

#include "display/screen_font.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/printer_device.h"
#include "printing/page_geometry.h"
#include "printing/pdf_output.h"
#include "printing/print_font.h"
#include "printing/print_reports.h"
#include "printing/printer_definition.h"
#include "printing/printer_output.h"
#include "printing/printer_port.h"
#include "printing/printer_table.h"
#include "toolkit/error_report.h"

namespace printing {

namespace {

constexpr int kNotEnoughMemory = 10;

// A path in the home folder written from "~/".
std::string home_shortened(const std::string& path) {
  const std::string home = platform::home_dir();
  if (home.size() > 1 && path.size() > home.size() && path.compare(0, home.size(), home) == 0 &&
      path[home.size()] == '/') {
    std::string shortened(1, '~');
    shortened.append(path, home.size(), std::string::npos);
    return shortened;
  }
  return path;
}
constexpr int kPrintingError = 12;

// Sizes the band for the print font: the wanted width, capped at 65520
// bytes and at the free memory (less the DeskJet's row buffer).
bool set_up_band(PrintJob& job, const PrintFont& font) {
  release_band(job);
  const int rows = font.cell_height;
  const int wanted_width = is_dot_matrix(job.printer.model) ? kDotBandWidth : kRasterBandWidth;
  long size = static_cast<long>(wanted_width) * rows / 8;
  size = std::min(size, kLargestBandBytes);
  long free = platform::free_memory_bytes();
  // The row buffer takes two band rows more.
  if (is_deskjet(job.printer.model)) free = free / (rows + 2) * rows;
  size = std::min(size, free);
  const int row_bytes = static_cast<int>(size / rows);
  if (row_bytes >= kSmallestBandRowBytes) {
    job.band.bits = static_cast<uint8_t*>(platform::allocate(static_cast<long>(row_bytes) * rows));
    if (job.band.bits && is_deskjet(job.printer.model)) {
      job.row_buffer = static_cast<uint8_t*>(platform::allocate(2L * row_bytes));
    }
  }
  if (!job.band.bits || (is_deskjet(job.printer.model) && !job.row_buffer)) {
    release_band(job);
    job.reports.error(kNotEnoughMemory, job.purpose());
    return false;
  }
  job.band.rows = rows;
  job.band.row_bytes = row_bytes;
  clear_band(job);
  return true;
}

}  // namespace

const char* print_font_base_name() {
  return hebrew::script_font_current() ? "KTAV18" : "TRAD18";
}

bool start_print_job(PrintJob& job) {
  if (is_pdf(job.printer.model)) {
    // No printer to set up: the document is made here.
    clear_printer_commands(job.commands);
    return open_pdf_output(job, job.document.name());
  }
  if (!load_printer_definition(job)) return false;
  if (!open_printer_output(job)) return false;
  send_command(job, Command::reset);
  if (job.cancelled) {
    // A printer that takes nothing at the start of a job is said to, unless
    // the user has already seen why (a printer message, Esc).
    if (!job.prompt_shown && !job.esc_pressed) {
      report_destination_error(job, port_destination_text(job), "the printer took nothing");
    }
    job.cancelled = false;
    return false;
  }
  if (is_dot_matrix(job.printer.model)) {
    send_command(job, Command::select_letter_quality);
    send_command(job, Command::select_unidirection);
    job.head_x = -1;
    home_head(job);
    job.paper_y = kDotPaperStart;
  } else {
    send_template(job, Command::set_top_margin, 0);
    send_template(job, Command::graphics_res, 300);
  }
  if (job.cancelled) {
    job.cancelled = false;
    return false;
  }
  return true;
}

bool set_up_print_font(PrintJob& job, const std::string& base_name) {
  if (!load_print_font(job, base_name)) return false;
  if (is_laserjet(job.printer.model)) {
    if (!download_print_font(job)) return false;
  } else if (!set_up_band(job, *job.font.get())) {
    return false;
  }
  return !job.makes_page_images() || set_up_page_image(job);
}

toolkit::MenuResult run_print_job(PrintJob& job) {
  toolkit::printing_in_progress = true;
  job.document_started = false;
  if (start_print_job(job) && set_up_print_font(job, print_font_base_name())) {
    job.document_started = true;
    print_document(job);
  }
  toolkit::printing_in_progress = false;
  return toolkit::MenuResult::kClose;
}

// The note the editor shows after a job that ended well: where a file
// went, and the lines that were too wide for the paper.
std::string note_of_job_end(PrintJob& job) {
  std::string note;
  const platform::PrinterDestination& destination = job.destination;
  const std::string file = is_pdf(job.printer.model) ? job.pdf.file_written
                           : destination.kind == platform::PrinterDestination::Kind::kFile
                               ? destination.target
                               : std::string();
  if (!file.empty()) note = "Printed to " + home_shortened(file);
  if (job.lines_too_wide > 0) {
    if (!note.empty()) note += "; ";
    note += job.lines_too_wide == 1 ? std::string("1 line was")
                                    : std::to_string(job.lines_too_wide) + " lines were";
    note += " too wide for the paper";
  }
  return note;
}

std::string end_print_job(PrintJob& job) {
  std::string note;
  close_job_print_font(job);
  release_band(job);
  release_page_image(job.page);
  if (!job.document_started) job.cancelled = true;
  if (is_pdf(job.printer.model)) {
    // The document reports a loss itself, by its destination's name.
    close_pdf_output(job);
  } else {
    close_printer_output(job, printer_command(job.commands, Command::reset).c_str());
  }
  if (job.document_started && !job.cancelled) note = note_of_job_end(job);
  if (job.document_started && job.cancelled && !job.prompt_shown && !job.esc_pressed &&
      !is_pdf(job.printer.model)) {
    if (job.output_failure.empty()) {
      job.reports.error(kPrintingError, kPortNames[job.printer.port]);
    } else {
      report_destination_error(job, port_destination_text(job), job.output_failure);
    }
  }
  return note;
}

}  // namespace printing

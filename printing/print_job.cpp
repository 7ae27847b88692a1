// SPDX-License-Identifier: GPL-2.0-or-later
// The print job's life: its start on the chosen printer, the print font and
// the band, the document, and its end with the report of a job that failed
// without the user having seen why.
#include "printing/print_job.h"

#include <algorithm>

#include "display/screen_font.h"
#include "editor/compose_editor.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/printer_device.h"
#include "printing/page_geometry.h"
#include "printing/pdf_output.h"
#include "printing/ports_file.h"
#include "printing/print_font.h"
#include "printing/print_reports.h"
#include "printing/printer_definition.h"
#include "printing/printer_output.h"
#include "printing/printer_port.h"
#include "printing/printer_table.h"
#include "toolkit/error_report.h"

namespace printing {

int head_x = -1;
int paper_y = 0;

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

// Set once the job has begun to print the document. A job that never got
// so far leaves nothing behind: its output is dropped at the end, as a
// cancelled job's is, so no file or queued job holds only the set-up.
bool g_document_started = false;

// Sizes the band for the print font: the wanted width, capped at 65520
// bytes and at the free memory (less the DeskJet's row buffer).
bool set_up_band(const PrintFont& font) {
  release_band();
  const int rows = font.cell_height;
  const int wanted_width = is_dot_matrix(printer_model) ? kDotBandWidth : kRasterBandWidth;
  long size = static_cast<long>(wanted_width) * rows / 8;
  size = std::min(size, kLargestBandBytes);
  long free = platform::free_memory_bytes();
  // The row buffer takes two band rows more.
  if (is_deskjet(printer_model)) free = free / (rows + 2) * rows;
  size = std::min(size, free);
  const int row_bytes = static_cast<int>(size / rows);
  if (row_bytes >= kSmallestBandRowBytes) {
    band.bits = static_cast<uint8_t*>(platform::allocate(static_cast<long>(row_bytes) * rows));
    if (band.bits && is_deskjet(printer_model)) {
      row_buffer = static_cast<uint8_t*>(platform::allocate(2L * row_bytes));
    }
  }
  if (!band.bits || (is_deskjet(printer_model) && !row_buffer)) {
    release_band();
    report_print_error(kNotEnoughMemory, "print");
    return false;
  }
  band.rows = rows;
  band.row_bytes = row_bytes;
  clear_band();
  return true;
}

}  // namespace

const char* print_font_base_name() {
  return hebrew::script_font_current() ? "KTAV18" : "TRAD18";
}

bool start_print_job() {
  print_cancelled = false;
  printer_prompt_shown = false;
  print_esc_pressed = false;
  reset_printer_output();
  if (is_pdf(printer_model)) {
    // No printer to set up: the document is made here.
    clear_printer_commands();
    return open_pdf_output();
  }
  if (!load_printer_definition()) return false;
  if (!open_printer_output()) return false;
  send_command(Command::reset);
  if (print_cancelled) {
    // A printer that takes nothing at the start of a job is said to, unless
    // the user has already seen why (a printer message, Esc).
    if (!printer_prompt_shown && !print_esc_pressed) {
      report_destination_error(port_destination_text(), "the printer took nothing");
    }
    print_cancelled = false;
    return false;
  }
  if (is_dot_matrix(printer_model)) {
    send_command(Command::select_letter_quality);
    send_command(Command::select_unidirection);
    head_x = -1;
    home_head();
    paper_y = kDotPaperStart;
  } else {
    send_template(Command::set_top_margin, 0);
    send_template(Command::graphics_res, 300);
  }
  if (print_cancelled) {
    print_cancelled = false;
    return false;
  }
  return true;
}

bool set_up_print_font(const std::string& base_name) {
  if (!load_print_font(base_name, check_print_cancel)) return false;
  if (is_laserjet(printer_model)) return download_print_font();
  if (!set_up_band(*job_print_font())) return false;
  return !is_pdf(printer_model) || set_up_pdf_page();
}

toolkit::MenuResult run_print_job() {
  toolkit::printing_in_progress = true;
  g_document_started = false;
  // A destination that makes the job wait (a queue's client) lets Esc
  // cancel it and a request to end the program end it.
  platform::set_printer_wait_check(check_print_cancel);
  if (start_print_job() && set_up_print_font(print_font_base_name())) {
    g_document_started = true;
    print_document();
  }
  toolkit::printing_in_progress = false;
  return toolkit::MenuResult::kClose;
}

// The note the editor shows after a job that ended well: where a file
// went, and the lines that were too wide for the paper.
void note_job_end() {
  std::string note;
  const platform::PrinterDestination destination = load_port_destinations()[printer_port];
  const std::string file = is_pdf(printer_model) ? pdf_file_written()
                           : destination.kind == platform::PrinterDestination::Kind::kFile
                               ? destination.target
                               : std::string();
  if (!file.empty()) note = "Printed to " + home_shortened(file);
  if (lines_too_wide > 0) {
    if (!note.empty()) note += "; ";
    note += lines_too_wide == 1 ? std::string("1 line was")
                                : std::to_string(lines_too_wide) + " lines were";
    note += " too wide for the paper";
  }
  editor::hint_note = note;
}

void end_print_job() {
  close_job_print_font();
  release_band();
  if (!g_document_started) print_cancelled = true;
  if (is_pdf(printer_model)) {
    // The document reports a loss itself, by its destination's name.
    close_pdf_output();
  } else {
    close_printer_output(printer_command(Command::reset).c_str());
  }
  if (g_document_started && !print_cancelled) note_job_end();
  if (g_document_started && print_cancelled && !printer_prompt_shown && !print_esc_pressed &&
      !is_pdf(printer_model)) {
    if (output_failure().empty()) {
      report_print_error(kPrintingError, kPortNames[printer_port]);
    } else {
      report_destination_error(port_destination_text(), output_failure());
    }
  }
  clear_print_flags();
  reset_printer_output();
  g_document_started = false;
}

void reset_print_job() {
  reset_pdf_output();
  release_band();
  close_job_print_font();
  reset_printer_output();
  head_x = -1;
  paper_y = 0;
  g_document_started = false;
}

}  // namespace printing

// SPDX-License-Identifier: GPL-2.0-or-later
// The print job: a document printed on the chosen printer, one printed line
// per document line, right-aligned, 27 lines to a page. A job is one object
// that lives while the job runs and is handed to every step of it: where the
// head (or the laser's cursor) stands, where the paper stands, the band (the
// one-line bitmap that dot matrix and raster printers have their glyphs
// drawn into before it is sent), the channel to the port and its cancel
// state, the chosen model with its commands and its print font.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>

#include "document/document.h"
#include "document/text_line.h"
#include "platform/pdf_writer.h"
#include "platform/printer_device.h"
#include "printing/page_image.h"
#include "printing/print_font.h"
#include "printing/print_reports.h"
#include "printing/printer_choice.h"
#include "printing/printer_commands.h"

namespace printing {

// The band: rows of row_bytes bytes, one bit a dot, the leftmost dot in the
// high bit. Band dot 0 lies at head_x on the paper and row 0 at paper_y
// when a line starts.
struct PrintBand {
  uint8_t* bits = nullptr;
  int rows = 0;          // the print font's cell height
  int row_bytes = 0;     // band_bytes
  int x = 0;             // band_x: the drawing pen, in dots from the band's left edge
  int used = 0;          // band_used: the largest dot column drawn plus one
  bool clipped = false;  // a glyph ran past the band's end and was left out

  int width_dots() const { return row_bytes * 8; }
  long size() const { return static_cast<long>(rows) * row_bytes; }
};

// The "PDF document" printer's output: the document being written and
// where it goes.
struct PdfOutput {
  std::unique_ptr<platform::PrinterDevice> sink;
  std::unique_ptr<platform::PdfDocument> document;
  std::string destination;
  std::string file_written;  // the file a finished job left, "" for a queue
  bool lost = false;         // a page or the document's end could not be written
};

// Where a job's pages go: as commands to the printer's port, or as page
// images that become the pages of a PDF document or are shown on the
// screen. A job that makes page images sends nothing; the preview's job
// also leaves the keyboard to the preview.
enum class JobOutput { kPort, kPdfDocument, kPreview };

struct PrintJob {
  PrintJob(const doc::Document& document, const PrinterChoice& printer, PrintReports reports = {});
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  const doc::Document& document;
  const PrinterChoice printer;
  const PrintReports reports;
  // A port, or the PDF document for that printer; the preview sets its own.
  JobOutput output;
  // Where the port's output goes, as PORTS.INI said when it was opened: the
  // file is read once a job.
  platform::PrinterDestination destination;
  // The page being laid out, while the job makes page images.
  PageImage page;
  // The model's commands, from its definition file.
  PrinterCommands commands;
  std::unique_ptr<PrintFont> font;

  // Dot matrix: 1/360 inch from the left text edge, -1 when unknown; laser:
  // dots from the printer's origin.
  int head_x = -1;
  // Dot matrix: feed units from the top of the page; laser: dots.
  int paper_y = 0;
  PrintBand band;
  // The DeskJet's buffer for one compressed row: 2 x band_bytes bytes.
  uint8_t* row_buffer = nullptr;
  // Dot matrix: where the next line's band belongs, in feed units from the
  // top of the page (a line feed below the last line's), and whether the
  // head was asked to stand left of its reach, so that the line lost its
  // first letters (a line wider than the paper).
  int dot_line_top = 0;
  bool dot_line_past_reach = false;
  // The lines the job printed that were wider than the printer's reach.
  int lines_too_wide = 0;
  // The LaserJet's codes downloaded in this job.
  std::bitset<256> downloaded_codes;
  PdfOutput pdf;

  // The channel. The job must stop: nothing more is sent; the user pressed
  // Esc; a printer status message was shown; the parallel printer was reset.
  bool cancelled = false;
  bool esc_pressed = false;
  bool prompt_shown = false;
  bool reinitialised = false;
  // The serial device while the job runs on a serial port, and the parallel
  // port's device while it runs on one.
  std::unique_ptr<platform::PrinterDevice> serial_output;
  std::unique_ptr<platform::PrinterDevice> parallel_output;
  int parallel_port = -1;
  // Why the job's output was lost, as its destination tells it.
  std::string output_failure;
  // Set once the job has begun to print the document. A job that never got
  // so far leaves nothing behind: its output is dropped at the end, as a
  // cancelled job's is, so no file or queued job holds only the set-up.
  bool document_started = false;

  bool makes_page_images() const { return output != JobOutput::kPort; }
  // What a report of too little memory says the job could not do.
  const char* purpose() const { return output == JobOutput::kPreview ? "preview" : "print"; }
};

// Every document line, page by page.
void print_document(PrintJob& job);
// The pages a document fills, 27 lines to a page.
int page_count(const doc::Document& document);
// The lines of page `page` (1 on), from the top of the page to its form
// feed. False when the job stopped on the way.
bool print_page(PrintJob& job, int page);
// Lays out page `page` of the job's document on the job's page image,
// cleared first, where the printer would put its ink on paper: the one way
// the PDF document's pages and the preview's pages are made. False when the
// job stopped on the way.
bool render_page(PrintJob& job, int page);
// Takes the page image for the job's printer; false after error 10 when
// the memory budget has no room for it.
bool set_up_page_image(PrintJob& job);
// A line's width in print dots, for right alignment.
int measure_print_line(PrintJob& job, const doc::TextLine& line);
// Puts a line's characters from its left end on paper to its right end.
void print_line_characters(PrintJob& job, const doc::TextLine& line);
// Clears the band's bits and its pen.
void clear_band(PrintJob& job);
// The first and the last byte of bits that is not zero (-1 when all are),
// eight bytes at a time: a band's ink is its middle rows.
long first_ink_byte(const uint8_t* bits, long size);
long last_ink_byte(const uint8_t* bits, long size);
// Releases the band and the row buffer.
void release_band(PrintJob& job);
// Closes any output of the port, dropping what it holds.
void drop_printer_output(PrintJob& job);
// Draws code's glyph into the band at the pen and moves the pen on.
void draw_band_glyph(PrintJob& job, uint8_t code);

}  // namespace printing

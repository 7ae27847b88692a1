// SPDX-License-Identifier: GPL-2.0-or-later
// How each printer family is addressed. The print job lays out every line
// the same way and calls these operations; dot matrix printers get each line
// as passes of bit-image graphics built from the band, raster printers the
// band as raster rows (compressed on the DeskJet), and the LaserJet the
// print font as a downloaded soft font and the text as character codes.
// Everything goes through send_printer_bytes, so nothing is sent once the
// job is cancelled.
#pragma once

#include <cstdint>
#include <string>

#include "printing/print_job.h"
#include "printing/printer_commands.h"

namespace printing {

// The operations the page loop calls.
void home_head(PrintJob& job);
void top_of_page(PrintJob& job);
void start_print_line(PrintJob& job, int width);
void put_print_code(PrintJob& job, uint8_t code);
void move_print_pen(PrintJob& job, int dx);
// False tells the page loop to stop (the job was cancelled or a send failed).
bool end_print_line(PrintJob& job);
void end_print_page(PrintJob& job);

// LaserJet: sends the print font's header and selects it. False when the
// job was cancelled meanwhile.
bool download_print_font(PrintJob& job);
void download_print_char(PrintJob& job, uint8_t code);
// True once code was downloaded in this job.
bool downloaded(PrintJob& job, uint8_t code);

// Dot matrix.
void position_dot_head(PrintJob& job, int x);
void feed_paper(PrintJob& job, int units);
bool send_graphics_header(PrintJob& job, int columns);
bool flush_dot_band(PrintJob& job);
// The model's line feed: 1/3 inch in its feed units.
int dot_line_feed(PrintJob& job);

// Raster.
void flush_raster_band(PrintJob& job);
// The band's ink to the page: sent as raster rows, or put on the PDF
// document's page image.
void flush_page_band(PrintJob& job);
void send_raster_row(PrintJob& job, const uint8_t* row, int bytes);
// The DeskJet's row compression (TIFF PackBits) of bytes into out, which
// holds at least 2 x bytes; the length written.
int pack_bits(const uint8_t* row, int bytes, uint8_t* out);

// Sending commands of the definition: as stored, as a template with its
// number, and as stored followed by argument bytes.
void send_command(PrintJob& job, Command command);
void send_template(PrintJob& job, Command command, int number);
void send_bytes(PrintJob& job, const uint8_t* bytes, int count);
void send_byte(PrintJob& job, uint8_t byte);
void send_text(PrintJob& job, const std::string& text);

}  // namespace printing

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

#include "printing/printer_commands.h"

namespace printing {

// The operations the page loop calls.
void home_head();
void top_of_page();
void start_print_line(int width);
void put_print_code(uint8_t code);
void move_print_pen(int dx);
// False tells the page loop to stop (the job was cancelled or a send failed).
bool end_print_line();
void end_print_page();

// LaserJet: sends the print font's header and selects it. False when the
// job was cancelled meanwhile.
bool download_print_font();
void download_print_char(uint8_t code);
// True once code was downloaded in this job.
bool downloaded(uint8_t code);

// Dot matrix.
void position_dot_head(int x);
void feed_paper(int units);
bool send_graphics_header(int columns);
bool flush_dot_band();
// The model's line feed: 1/3 inch in its feed units.
int dot_line_feed();
// Where the next line's band belongs, in feed units from the top of the
// page: a line feed below the last line's.
extern int dot_line_top;
// Set when the head was asked to stand left of its reach, so the line lost
// its first letters (a line wider than the paper); the page loop counts
// such lines and clears it.
extern bool dot_line_past_reach;

// Raster.
void flush_raster_band();
// The band's ink to the page: sent as raster rows, or put on the PDF
// document's page image.
void flush_page_band();
void send_raster_row(const uint8_t* row, int bytes);
// The DeskJet's row compression (TIFF PackBits) of bytes into out, which
// holds at least 2 x bytes; the length written.
int pack_bits(const uint8_t* row, int bytes, uint8_t* out);

// Sending commands of the definition: as stored, as a template with its
// number, and as stored followed by argument bytes.
void send_command(Command command);
void send_template(Command command, int number);
void send_bytes(const uint8_t* bytes, int count);
void send_byte(uint8_t byte);
void send_text(const std::string& text);

// Forgets the LaserJet's downloaded codes (tests and the start of a job).
void reset_printer_output();

}  // namespace printing

// SPDX-License-Identifier: GPL-2.0-or-later
// Dot matrix printers: the head positioned across in 1/60 inch or by 1/10
// inch columns, the paper fed in the model's units, and each line's band
// sent as passes of bit-image graphics, 24 band rows a pass.
#include <algorithm>

#include "printing/dot_columns.h"
#include "printing/page_drawing.h"
#include "printing/page_geometry.h"
#include "printing/print_job.h"
#include "printing/printer_output.h"
#include "printing/printer_port.h"
#include "printing/printer_table.h"

namespace printing {
namespace {

constexpr uint8_t kCarriageReturn = 13;
constexpr int kPassRows = 24;
constexpr int kLargestFeed = 255;

// Columns of one band byte in each output format: 9-pin and draft (eight
// pins, three band dots a column), the LQ-1500 (two band dots a column) and
// the other 24-pin models (a column a band dot).
bool eight_pin_columns(PrintJob& job) {
  return job.printer.draft || is_nine_pin(job.printer.model);
}

int graphics_columns(PrintJob& job, int band_bytes) {
  if (eight_pin_columns(job)) return (8 * band_bytes + 2) / 3;
  if (job.printer.model == 1) return 4 * band_bytes;
  return 8 * band_bytes;
}

int floor_div(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

bool ibm_24_pin(PrintJob& job) {
  return is_ibm(job.printer.model) && !is_nine_pin(job.printer.model);
}

void send_count(PrintJob& job, int count) {
  const uint8_t bytes[2] = {static_cast<uint8_t>(count & 0xFF),
                            static_cast<uint8_t>((count >> 8) & 0xFF)};
  send_bytes(job, bytes, 2);
}

// A pass's columns (bytes_per_column bytes each) to the printer, or onto
// the page image, at head_x.
void put_columns(PrintJob& job, const uint8_t* columns, int count, int bytes_per_column) {
  send_bytes(job, columns, count * bytes_per_column);
  if (job.makes_page_images()) put_pin_columns_on_page(job, columns, count);
}

// One pass: band rows start to start + rows - 1, band bytes 0 to
// band_bytes - 1, as graphics columns. head_x moves with the columns.
void send_pass(PrintJob& job, int start, int rows, int band_bytes) {
  const uint8_t* bits = job.band.bits + static_cast<long>(start) * job.band.row_bytes;
  const long stride = job.band.row_bytes;
  uint8_t out[24];
  if (eight_pin_columns(job)) {
    // Three band bytes make eight columns; the last group may be short.
    const int columns = graphics_columns(job, band_bytes);
    int sent = 0;
    for (int group = 0; group < band_bytes; group += 3) {
      const int in_group = std::min(3, band_bytes - group);
      pin_columns_8(bits + group, in_group, stride, rows, out);
      const int count = std::min(8, columns - sent);
      put_columns(job, out, count, 1);
      job.head_x += 8 * in_group;
      sent += count;
    }
    return;
  }
  const bool lq1500 = job.printer.model == 1;
  for (int i = 0; i < band_bytes; ++i) {
    if (lq1500) {
      pin_columns_two_dots(bits + i, stride, rows, out);
    } else {
      pin_columns_24(bits + i, stride, rows, out);
    }
    put_columns(job, out, lq1500 ? 4 : 8, 3);
    job.head_x += 8;
  }
}

}  // namespace

int dot_line_feed(PrintJob& job) {
  return printer_model_entry(job.printer.model).feed_units / 3;
}

void position_dot_head(PrintJob& job, int x) {
  // Positions are rounded down, also left of the left text edge (a line
  // wider than the text width), so the head never stands right of x and the
  // rest of the way is always made inside the band. A place left of the
  // head's reach (a line far wider than the page) is the head's leftmost.
  const std::string& absolute = printer_command(job.commands, Command::horiz_60_abs);
  if (!absolute.empty() && absolute[0] == 27 && !is_nine_pin(job.printer.model)) {
    const int n = std::max(0, floor_div(x, 6) + kDotLeftEdgeSixtieths);
    send_command(job, Command::horiz_60_abs);
    send_count(job, n);
    job.head_x = (n - kDotLeftEdgeSixtieths) * 6;
  } else {
    const int n = std::clamp(floor_div(x, 36) + kDotLeftEdgeColumns, 0, 255);
    send_command(job, Command::select_10_cpi);
    send_command(job, Command::set_left_margin);
    send_byte(job, static_cast<uint8_t>(n));
    if (is_ibm(job.printer.model)) send_byte(job, 0);
    send_byte(job, kCarriageReturn);
    job.head_x = (n - kDotLeftEdgeColumns) * 36;
  }
  // The rest of the way is made inside the band.
  if (job.head_x < x) job.band.x += x - job.head_x;
  if (job.head_x > x) job.dot_line_past_reach = true;
}

void feed_paper(PrintJob& job, int units) {
  if (units <= 0) return;
  job.paper_y += units;
  while (units > 0) {
    const int step = std::min(units, kLargestFeed);
    send_command(job, Command::vert_180_down);
    send_byte(job, static_cast<uint8_t>(step));
    units -= step;
  }
}

bool send_graphics_header(PrintJob& job, int columns) {
  if (check_print_cancel(job)) return false;
  if (job.printer.draft) {
    send_command(job, Command::send_graphics_60_120_draft);
    send_count(job, columns);
  } else if (ibm_24_pin(job)) {
    // The count (of the mode byte and three bytes a column) goes inside the
    // stored command, in its fourth and fifth bytes.
    std::string command = printer_command(job.commands, Command::send_graphics_180_360);
    const int count = 3 * columns + 1;
    if (command.size() >= 5) {
      command[3] = static_cast<char>(count & 0xFF);
      command[4] = static_cast<char>((count >> 8) & 0xFF);
    }
    send_text(job, command);
  } else {
    send_command(job,
                 static_cast<Command>(printer_model_entry(job.printer.model).graphics_command));
    send_count(job, columns);
  }
  return !job.cancelled;
}

bool flush_dot_band(PrintJob& job) {
  // The line's band starts where the line belongs. That is where the paper
  // stands, unless the passes of a line taller than the line feed took it
  // further: then this line starts lower, but every line after it is back
  // in its place, and the page's lines do not drift down.
  const int y0 = job.dot_line_top;
  job.dot_line_top += dot_line_feed(job);
  const int x0 = job.head_x;
  const long size = job.band.size();
  const long first = first_ink_byte(job.band.bits, size);
  const long last = first < 0 ? -1 : last_ink_byte(job.band.bits, size);
  if (job.band.used == 0 || first < 0) {
    feed_paper(job, dot_line_feed(job) + y0 - job.paper_y);
    clear_band(job);
    return true;
  }
  const int r0 = static_cast<int>(first / job.band.row_bytes);
  const int r1 = static_cast<int>(last / job.band.row_bytes);
  const int passes = (r1 - r0 + kPassRows) / kPassRows;
  const int s = std::max(0, r1 + 1 - kPassRows * passes);
  feed_paper(job, y0 + s - job.paper_y);
  const int band_bytes = (job.band.used + 7) / 8;
  const int columns = graphics_columns(job, band_bytes);
  for (int start = s; start <= r1; start += kPassRows) {
    position_dot_head(job, x0);
    if (!send_graphics_header(job, columns)) return false;
    send_pass(job, start, std::min(kPassRows, r1 - start + 1), band_bytes);
    if (start + kPassRows <= r1) feed_paper(job, ibm_24_pin(job) ? 29 : 24);
  }
  // Exactly one line feed for the whole line.
  feed_paper(job, dot_line_feed(job) + y0 - job.paper_y);
  clear_band(job);
  return true;
}

}  // namespace printing

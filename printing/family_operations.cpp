// SPDX-License-Identifier: GPL-2.0-or-later
// The seven operations of the page loop, for each printer family.
#include <algorithm>

#include "printing/page_drawing.h"
#include "printing/page_geometry.h"
#include "printing/print_job.h"
#include "printing/printer_output.h"
#include "printing/printer_port.h"
#include "printing/printer_table.h"

namespace printing {
namespace {

constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kFormFeed = 12;
constexpr int kSpace = 32;

bool dot_matrix(PrintJob& job) {
  return is_dot_matrix(job.printer.model);
}
bool laserjet(PrintJob& job) {
  return is_laserjet(job.printer.model);
}

}  // namespace

void flush_page_band(PrintJob& job) {
  if (job.makes_page_images()) {
    put_band_on_page(job);
  } else {
    flush_raster_band(job);
  }
}

void home_head(PrintJob& job) {
  if (dot_matrix(job)) {
    if (job.head_x < 0) send_byte(job, kCarriageReturn);
    position_dot_head(job, 0);
    return;
  }
  send_template(job, Command::horiz_300, kLaserLeftEdge);
  job.head_x = kLaserLeftEdge;
}

void top_of_page(PrintJob& job) {
  if (dot_matrix(job)) {
    const int target = printer_model_entry(job.printer.model).feed_units;  // one inch
    if (job.paper_y < target) feed_paper(job, target - job.paper_y);
    job.dot_line_top = job.paper_y;
  } else if (laserjet(job)) {
    // The first line's baseline, one line advance below the top margin.
    send_template(job, Command::vert_300, kMarginDots + kLaserLineAdvance);
    job.paper_y = kMarginDots + kLaserLineAdvance;
  } else {
    send_template(job, Command::vert_300, kMarginDots);
    job.paper_y = kMarginDots;
  }
}

void start_print_line(PrintJob& job, int width) {
  if (dot_matrix(job)) {
    position_dot_head(job, kDotTextWidth - width);
    return;
  }
  // A line wider than the text width starts left of the margin by the
  // excess, but never left of the printer's origin: a negative position
  // would be taken as a move to the left.
  job.head_x = std::max(0, kLaserRightEdge - width);
  send_template(job, Command::horiz_300, job.head_x);
}

void put_print_code(PrintJob& job, uint8_t code) {
  if (!laserjet(job)) {
    draw_band_glyph(job, code);
  } else if (job.makes_page_images()) {
    put_laser_code_on_page(job, code);
  } else {
    if (code > kSpace && !downloaded(job, code)) download_print_char(job, code);
    send_byte(job, code);
  }
}

void move_print_pen(PrintJob& job, int dx) {
  if (!laserjet(job)) {
    job.band.x += dx;
    return;
  }
  // The cursor moves from where it stands: head_x follows it.
  job.head_x += dx;
  if (dx > 0) send_template(job, Command::horiz_300_right, dx);
  if (dx < 0) send_template(job, Command::horiz_300, dx);
}

bool end_print_line(PrintJob& job) {
  if (job.cancelled || check_print_cancel(job)) {
    // A parallel printer is reset, which drops the half-printed line.
    if (job.output == JobOutput::kPort && !is_serial_port(job.printer.port)) {
      wait_printer_ready(job, job.printer.port, true);
    }
    if (!laserjet(job)) clear_band(job);
    return false;
  }
  bool flushed = true;
  if (dot_matrix(job)) {
    flushed = flush_dot_band(job);
  } else {
    if (!laserjet(job)) {
      flush_page_band(job);
      clear_band(job);
    }
    send_template(job, Command::vert_300_down, kLaserLineAdvance);
    job.paper_y += kLaserLineAdvance;
  }
  return flushed && !job.cancelled;
}

void end_print_page(PrintJob& job) {
  if (dot_matrix(job)) {
    flush_dot_band(job);
  } else if (!laserjet(job)) {
    flush_page_band(job);
    clear_band(job);
  }
  send_byte(job, kFormFeed);
  if (laserjet(job)) return;
  job.head_x = -1;
  home_head(job);
  job.paper_y = dot_matrix(job) ? kDotPaperStart : 0;
}

}  // namespace printing

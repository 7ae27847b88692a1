// SPDX-License-Identifier: GPL-2.0-or-later
// The seven operations of the page loop, for each printer family.
#include <algorithm>

#include "printing/page_geometry.h"
#include "printing/pdf_output.h"
#include "printing/print_job.h"
#include "printing/printer_output.h"
#include "printing/printer_port.h"
#include "printing/printer_table.h"

namespace printing {
namespace {

constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kFormFeed = 12;
constexpr int kSpace = 32;

bool dot_matrix() {
  return is_dot_matrix(printer_model);
}
bool laserjet() {
  return is_laserjet(printer_model);
}

}  // namespace

void flush_page_band() {
  if (is_pdf(printer_model)) {
    put_band_on_pdf_page();
  } else {
    flush_raster_band();
  }
}

void home_head() {
  if (dot_matrix()) {
    if (head_x < 0) send_byte(kCarriageReturn);
    position_dot_head(0);
    return;
  }
  send_template(Command::horiz_300, kLaserLeftEdge);
  head_x = kLaserLeftEdge;
}

void top_of_page() {
  if (dot_matrix()) {
    const int target = printer_model_entry(printer_model).feed_units;  // one inch
    if (paper_y < target) feed_paper(target - paper_y);
    dot_line_top = paper_y;
  } else if (laserjet()) {
    // The first line's baseline, one line advance below the top margin.
    send_template(Command::vert_300, kMarginDots + kLaserLineAdvance);
    paper_y = kMarginDots + kLaserLineAdvance;
  } else {
    send_template(Command::vert_300, kMarginDots);
    paper_y = kMarginDots;
  }
}

void start_print_line(int width) {
  if (dot_matrix()) {
    position_dot_head(kDotTextWidth - width);
    return;
  }
  // A line wider than the text width starts left of the margin by the
  // excess, but never left of the printer's origin: a negative position
  // would be taken as a move to the left.
  head_x = std::max(0, kLaserRightEdge - width);
  send_template(Command::horiz_300, head_x);
}

void put_print_code(uint8_t code) {
  if (laserjet()) {
    if (code > kSpace && !downloaded(code)) download_print_char(code);
    send_byte(code);
    return;
  }
  draw_band_glyph(code);
}

void move_print_pen(int dx) {
  if (!laserjet()) {
    band.x += dx;
    return;
  }
  if (dx > 0) send_template(Command::horiz_300_right, dx);
  if (dx < 0) send_template(Command::horiz_300, dx);
}

bool end_print_line() {
  if (print_cancelled || check_print_cancel()) {
    // A parallel printer is reset, which drops the half-printed line.
    if (!is_serial_port(printer_port) && !is_pdf(printer_model)) {
      wait_printer_ready(printer_port, true);
    }
    if (!laserjet()) clear_band();
    return false;
  }
  bool flushed = true;
  if (dot_matrix()) {
    flushed = flush_dot_band();
  } else {
    if (!laserjet()) {
      flush_page_band();
      clear_band();
    }
    send_template(Command::vert_300_down, kLaserLineAdvance);
    paper_y += kLaserLineAdvance;
  }
  return flushed && !print_cancelled;
}

void end_print_page() {
  if (dot_matrix()) {
    flush_dot_band();
  } else if (!laserjet()) {
    flush_page_band();
    clear_band();
  }
  if (is_pdf(printer_model)) finish_pdf_page();
  send_byte(kFormFeed);
  if (laserjet()) return;
  head_x = -1;
  home_head();
  paper_y = dot_matrix() ? kDotPaperStart : 0;
}

}  // namespace printing

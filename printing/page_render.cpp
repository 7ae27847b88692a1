// SPDX-License-Identifier: GPL-2.0-or-later
// Pages as images: a page laid out by the page loop with its ink put on the
// job's page image, from the state the paper and the head are in after a
// form feed, so that any page can be laid out alone.
#include "printing/page_geometry.h"
#include "printing/page_image.h"
#include "printing/print_job.h"
#include "printing/printer_output.h"
#include "printing/printer_table.h"

namespace printing {
namespace {

constexpr int kNotEnoughMemory = 10;

}  // namespace

bool set_up_page_image(PrintJob& job) {
  if (allocate_page_image(job.page, job.printer)) return true;
  job.reports.error(kNotEnoughMemory, job.purpose());
  return false;
}

bool render_page(PrintJob& job, int page) {
  clear_page_image(job.page);
  clear_band(job);
  if (!is_laserjet(job.printer.model)) {
    job.head_x = -1;
    home_head(job);
    job.paper_y = is_dot_matrix(job.printer.model) ? kDotPaperStart : 0;
  }
  return print_page(job, page);
}

}  // namespace printing

// SPDX-License-Identifier: GPL-2.0-or-later
// Raster printers: the band's inked rows sent as raster graphics at the
// line's place, each row plain (PCL-4) or compressed (DeskJet).
#include "printing/print_job.h"
#include "printing/printer_output.h"
#include "printing/printer_port.h"
#include "printing/printer_table.h"

namespace printing {

void send_raster_row(PrintJob& job, const uint8_t* row, int bytes) {
  if (is_deskjet(job.printer.model) && job.row_buffer) {
    const int packed = pack_bits(row, bytes, job.row_buffer);
    send_template(job, Command::send_graphics, packed);
    send_bytes(job, job.row_buffer, packed);
    return;
  }
  send_template(job, Command::send_graphics, bytes);
  send_bytes(job, row, bytes);
}

void flush_raster_band(PrintJob& job) {
  const long size = job.band.size();
  long first = -1, last = -1;
  if (job.band.used > 0) {
    first = first_ink_byte(job.band.bits, size);
    if (first >= 0) last = last_ink_byte(job.band.bits, size);
  }
  if (first < 0) {
    clear_band(job);
    return;
  }
  const int r0 = static_cast<int>(first / job.band.row_bytes);
  const int r1 = static_cast<int>(last / job.band.row_bytes);
  send_template(job, Command::horiz_300, job.head_x);
  send_template(job, Command::vert_300, job.paper_y + r0);
  send_command(job, Command::start_graphics);
  if (is_deskjet(job.printer.model)) send_command(job, Command::tiff_compress);
  const int bytes = (job.band.used + 7) / 8;
  for (int row = r0; row <= r1 && !job.cancelled; ++row) {
    send_raster_row(job, job.band.bits + static_cast<long>(row) * job.band.row_bytes, bytes);
  }
  send_command(job, Command::end_graphics);
  // The printer's position goes back to the line's start.
  send_template(job, Command::horiz_300, job.head_x);
  send_template(job, Command::vert_300, job.paper_y);
}

}  // namespace printing

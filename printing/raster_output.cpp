// SPDX-License-Identifier: GPL-2.0-or-later
// Raster printers: the band's inked rows sent as raster graphics at the
// line's place, each row plain (PCL-4) or compressed (DeskJet).
#include "printing/print_job.h"
#include "printing/printer_output.h"
#include "printing/printer_port.h"
#include "printing/printer_table.h"

namespace printing {

void send_raster_row(const uint8_t* row, int bytes) {
  if (is_deskjet(printer_model) && row_buffer) {
    const int packed = pack_bits(row, bytes, row_buffer);
    send_template(Command::send_graphics, packed);
    send_bytes(row_buffer, packed);
    return;
  }
  send_template(Command::send_graphics, bytes);
  send_bytes(row, bytes);
}

void flush_raster_band() {
  const long size = band.size();
  long first = -1, last = -1;
  if (band.used > 0) {
    for (long i = 0; i < size; ++i) {
      if (band.bits[i]) {
        if (first < 0) first = i;
        last = i;
      }
    }
  }
  if (first < 0) {
    clear_band();
    return;
  }
  const int r0 = static_cast<int>(first / band.row_bytes);
  const int r1 = static_cast<int>(last / band.row_bytes);
  send_template(Command::horiz_300, head_x);
  send_template(Command::vert_300, paper_y + r0);
  send_command(Command::start_graphics);
  if (is_deskjet(printer_model)) send_command(Command::tiff_compress);
  const int bytes = (band.used + 7) / 8;
  for (int row = r0; row <= r1 && !print_cancelled; ++row) {
    send_raster_row(band.bits + static_cast<long>(row) * band.row_bytes, bytes);
  }
  send_command(Command::end_graphics);
  // The printer's position goes back to the line's start.
  send_template(Command::horiz_300, head_x);
  send_template(Command::vert_300, paper_y);
}

}  // namespace printing

// SPDX-License-Identifier: GPL-2.0-or-later
// The ink of a job that makes page images, put on its page image where
// each printer family puts it on paper: the raster printers' and the PDF
// document's band at the line's place, the dot matrix printers' columns of
// pin dots as the head prints them, and the LaserJet's characters as it
// draws them from the soft font it was sent.
#pragma once

#include <cstdint>

namespace printing {

struct PrintJob;

// The band's ink, every byte of the rows that would be sent, with band dot
// 0 at head_x and row 0 at paper_y.
void put_band_on_page(PrintJob& job);
// Columns of pin dots (one byte a column for eight pins, three for 24, the
// top pin in the high bit of the first), the first at head_x, on the pass
// that starts at paper_y.
void put_pin_columns_on_page(PrintJob& job, const uint8_t* columns, int count);
// A character the LaserJet prints at its cursor: the glyph of the print
// font with its baseline at paper_y; the cursor (head_x) moves on by its
// advance, or by the font's pitch for a character it lacks.
void put_laser_code_on_page(PrintJob& job, uint8_t code);

}  // namespace printing

// SPDX-License-Identifier: GPL-2.0-or-later
// Where a dot matrix head puts its dots on paper: how many pins a column
// has, how wide a column is and how far apart the pins stand, as the
// graphics mode the print job uses gives them. Letter quality on the 24-pin
// models prints a column for every band dot (two on the LQ-1500), the pins
// 1/180 inch apart; the 9-pin models, and draft mode, print eight pins a
// column at 120 columns an inch, the pins 1/72 inch apart on a 9-pin head
// and 1/60 inch (every third pin) on a 24-pin head.
#pragma once

#include "printing/printer_choice.h"

namespace printing {

// Vertical positions are counted in 1/1080 inch, the least common step of
// the paper feeds (1/180 and 1/216 inch) and the pin pitches.
constexpr int kDownUnitsPerInch = 1080;
// Horizontal positions in 1/360 inch.
constexpr int kDotAcrossPerInch = 360;

struct DotPins {
  int pins = 24;
  int column_width = 1;  // 1/360 inch
  int pitch = 6;         // 1/1080 inch from pin to pin
  int feed_unit = 6;     // 1/1080 inch a unit of the paper feed
};

DotPins dot_pins(const PrinterChoice& printer);

}  // namespace printing

// SPDX-License-Identifier: GPL-2.0-or-later
#include "printing/dot_pins.h"

#include "printing/printer_table.h"

namespace printing {

DotPins dot_pins(const PrinterChoice& printer) {
  DotPins pins;
  pins.feed_unit = kDownUnitsPerInch / printer_model_entry(printer.model).feed_units;
  const bool nine_pin = is_nine_pin(printer.model);
  if (printer.draft || nine_pin) {
    pins.pins = 8;
    pins.column_width = kDotAcrossPerInch / 120;
    pins.pitch = nine_pin ? kDownUnitsPerInch / 72 : kDownUnitsPerInch / 60;
  } else {
    pins.column_width = printer.model == 1 ? 2 : 1;  // the LQ-1500: 180 columns an inch
    pins.pitch = kDownUnitsPerInch / 180;
  }
  return pins;
}

}  // namespace printing

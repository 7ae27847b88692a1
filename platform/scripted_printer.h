// SPDX-License-Identifier: GPL-2.0-or-later
// A stand-in printer for the headless backend, so that tests can put a
// printer through busy spells, time-outs, paper out, off line and short
// writes on the virtual clock. A port reaches it through the PORTS.INI
// destination "script:FILE"; FILE is a printer script, one item a line:
//   STATUS                 the status byte from here on (0x90, 144, ...)
//   STATUS for N ms        that status for N milliseconds of the program's clock
//   STATUS for N bytes     that status until the printer has taken N more bytes
//   close fails            ending the output reports a failure
// '#' starts a comment. The items follow one another from the moment the
// port is opened; after the last one the printer is ready (0x90) for good.
// A byte is taken while the status is not busy and has none of the paper
// out, error and time-out bits; a busy printer answers with a time-out.
// The bytes taken are kept as FILE.out ("paper"); the event log notes
// "printer-open FILE", "printer-reset" and "printer-close kept|dropped".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/printer_device.h"

namespace platform {

struct PrinterPhase {
  enum class Until { kEver, kMilliseconds, kBytes };
  uint8_t status = kPrinterReady;
  Until until = Until::kEver;
  long amount = 0;
};

struct PrinterScript {
  std::vector<PrinterPhase> phases;
  bool close_fails = false;
};

// Parses a printer script; on a line it cannot read, false with a message
// naming the line.
bool parse_printer_script(const std::string& text, const std::string& name, PrinterScript& script,
                          std::string& error);

// The stand-in printer of the script at path, or null (with a note on
// standard error) when the script cannot be read.
std::unique_ptr<PrinterDevice> open_scripted_printer_file(const std::string& path);

}  // namespace platform

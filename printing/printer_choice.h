// SPDX-License-Identifier: GPL-2.0-or-later
// The chosen printer model, the port it is on and the print quality, kept
// between runs in the settings file.
#pragma once

namespace printing {

// The eight printer models 0 to 7, the value that means no printer is
// chosen yet, and after it the PDF document "printer".
constexpr int kPrinterModelCount = 8;
constexpr int kNoPrinter = 8;
constexpr int kPdfPrinter = 9;
constexpr int kPrinterTableSize = 10;
// The ports LPT1: to LPT4: and COM1: to COM4:.
constexpr int kPrinterPortCount = 8;

// The short code of each entry of the printer table, as the settings file
// stores it; "XXX" belongs to the "no printer" entry and is never stored.
constexpr const char* kPrinterCodes[kPrinterTableSize] = {"E24", "LQ1", "E9",  "X9",  "X24",
                                                          "LJ2", "DJT", "PCL", "XXX", "PDF"};

// True for an entry that is a printer one can choose (not "no printer").
constexpr bool is_printer_choice(int model) {
  return (model >= 0 && model < kPrinterModelCount) || model == kPdfPrinter;
}

struct PrinterChoice {
  // Index into the printer table; kNoPrinter until one is chosen.
  int model = kNoPrinter;
  // Index of the printer port, 0 to kPrinterPortCount - 1.
  int port = 0;
  // Draft (fast) printing on the 24-pin Epson printers.
  bool draft = false;

  bool operator==(const PrinterChoice&) const = default;
};

}  // namespace printing

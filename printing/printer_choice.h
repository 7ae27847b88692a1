// SPDX-License-Identifier: GPL-2.0-or-later
// The chosen printer model and the port it is on, kept between runs in the
// settings file.
#pragma once

namespace printing {

// The models 0 to 7 and the value that means no printer is chosen yet.
constexpr int kPrinterModelCount = 8;
constexpr int kNoPrinter = 8;
// The ports LPT1: to LPT4: and COM1: to COM4:.
constexpr int kPrinterPortCount = 8;

// The short code of each model, as the settings file stores it; the last one
// belongs to the "no printer" entry.
constexpr const char* kPrinterCodes[kPrinterModelCount + 1] = {"E24", "LQ1", "E9",  "X9", "X24",
                                                               "LJ2", "DJT", "PCL", "XXX"};

// Index into the printer table; kNoPrinter until one is chosen.
extern int printer_model;
// Index of the printer port, 0 to kPrinterPortCount - 1.
extern int printer_port;

void reset_printer_choice();

}  // namespace printing

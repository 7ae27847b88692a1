// SPDX-License-Identifier: GPL-2.0-or-later
#include "printing/printer_choice.h"

namespace printing {

// Shared printer choice; start and reset both give no printer, port index 0.
int printer_model = kNoPrinter;
int printer_port = 0;

void reset_printer_choice() {
  printer_model = kNoPrinter;
  printer_port = 0;
}

}  // namespace printing

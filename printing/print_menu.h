// SPDX-License-Identifier: GPL-2.0-or-later
// The print menu of the editor: print the document now, choose the print
// quality, choose the printer and its port, see the pages before they print. The choices last until
// the program ends and are kept by the settings file.
#pragma once

#include <string>

#include "document/document.h"
#include "printing/print_reports.h"
#include "printing/printer_choice.h"
#include "toolkit/menu.h"

namespace printing {

// The menu itself, a handler of the editor's menu, for the editor's
// document on the chosen printer, which the menu's items change. Closes it
// after a print job, which leaves its note for the editor's hint; after Esc
// stays, redrawing it when the screen under the print menu could not be put
// back. The job's reports go to the message boxes unless reports catches
// them.
toolkit::MenuResult print_menu(const doc::Document& document, PrinterChoice& printer,
                               std::string& note, const PrintReports& reports = {});

// Its handlers (Preview's is in printing/print_preview.h).
toolkit::MenuResult print_now(const doc::Document& document, PrinterChoice& printer,
                              std::string& note, const PrintReports& reports = {});
toolkit::MenuResult print_quality(PrinterChoice& printer);
toolkit::MenuResult select_printer(PrinterChoice& printer);

constexpr const char* kPrintingNowLabel = "Printing now. Press Esc to cancel.";
constexpr const char* kLaserQualityNote = "This option has no effect on laser printers. OK? ";
constexpr const char* kPortQuestion = "Printer port: ";

}  // namespace printing

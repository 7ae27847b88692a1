// SPDX-License-Identifier: GPL-2.0-or-later
// The print menu of the editor: print the document now, choose the print
// quality, choose the printer and its port. The choices last until the
// program ends and are kept by the settings file.
#pragma once

#include <string>

#include "document/document.h"
#include "toolkit/menu.h"

namespace printing {

// The menu itself, a handler of the editor's menu, for the editor's
// document. Closes it after a print job, which leaves its note for the
// editor's hint; after Esc stays, redrawing it when the screen under the
// print menu could not be put back.
toolkit::MenuResult print_menu(const doc::Document& document, std::string& note);

// Its three handlers.
toolkit::MenuResult print_now(const doc::Document& document, std::string& note);
toolkit::MenuResult print_quality();
toolkit::MenuResult select_printer();

constexpr const char* kPrintingNowLabel = "Printing now. Press Esc to cancel.";
constexpr const char* kLaserQualityNote = "This option has no effect on laser printers. OK? ";
constexpr const char* kPortQuestion = "Printer port: ";

}  // namespace printing

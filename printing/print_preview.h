// SPDX-License-Identifier: GPL-2.0-or-later
// Preview, the print menu's fourth item: the document's pages as the
// printer chosen puts them on paper, in its print quality, laid out by the
// print job's own page loop onto a page image instead of a port: nothing is
// opened and nothing is sent. PgDn and PgUp turn the pages, + and - zoom
// in to printer dots and back out to the whole page, the arrows move the
// zoomed view, Enter prints as Print now does and Esc goes back to the
// print menu. One page image is held at a time, from the memory budget;
// when there is too little, the preview says so and printing is as it was.
#pragma once

#include <string>

#include "document/document.h"
#include "printing/print_job.h"
#include "printing/print_reports.h"
#include "printing/printer_choice.h"
#include "toolkit/menu.h"

namespace printing {

// The handler: asks for a printer first when none is chosen. Closes the
// print menu after Enter has printed; else the menu stays, its screen as
// it was.
toolkit::MenuResult print_preview(const doc::Document& document, PrinterChoice& printer,
                                  std::string& note, const PrintReports& reports = {});

// Sets up a job whose output is the preview: the printer's definition, the
// print font, the band and the page image. False after the report of what
// is missing.
bool start_preview_job(PrintJob& job);

// The status line of page `page` of `pages` of the job, fitted or zoomed.
std::string preview_status(const PrintJob& job, int page, int pages, bool zoomed);

}  // namespace printing

// SPDX-License-Identifier: GPL-2.0-or-later
// A print job from its start to its end: the printer set up, the print font
// and the band, the document printed, and the port closed with what the
// user is to be told.
#pragma once

#include <string>

#include "printing/print_job.h"
#include "toolkit/menu.h"

namespace printing {

// The handler behind "Printing now. Press Esc to cancel.": prints the job's
// document with the print font of the current screen font's typeface.
// Always closes its menu.
toolkit::MenuResult run_print_job(PrintJob& job);
// Reads the printer definition, opens the port (a PDF document's
// destination may be named after the document) and sets the printer up.
// False when the job cannot start.
bool start_print_job(PrintJob& job);
// Opens the print font and sizes the band (or downloads the font to a
// LaserJet), and takes the page image of a job that makes them. False,
// after any report, when the job cannot run.
bool set_up_print_font(PrintJob& job, const std::string& base_name);
// Releases the font and the band, closes the port and reports a job that
// failed unseen. Returns the note for the editor of a job that ended well
// (where a file went, lines too wide), or "".
std::string end_print_job(PrintJob& job);

// The print font's base name for the current screen font.
const char* print_font_base_name();

}  // namespace printing

// SPDX-License-Identifier: GPL-2.0-or-later
// The "PDF document" printer: pages laid out as on the raster printers, the
// bands of each page put into one 1-bit image of the whole sheet at 300
// dots an inch, and each finished page written as a page of a PDF document.
// The port's destination (PORTS.INI) decides where the document goes: a
// file, or a CUPS queue that converts it; a port left at its device goes to
// a file in the user's documents folder named after the document.
#pragma once

#include <string>

namespace printing {

// Opens the document for the job at the port's destination; false after
// error 12 with the destination's name when it cannot be written.
bool open_pdf_output();
// Takes the page image; false after error 10 when memory is short.
bool set_up_pdf_page();
// Puts the band's ink on the page image at the line's place.
void put_band_on_pdf_page();
// Writes the page image as a page of the document and clears it; a page
// that cannot be written cancels the job.
void finish_pdf_page();
// At the end of a job: the document is finished and put in place, or after
// a cancel dropped; a document that was lost is error 12 with the
// destination's name (unless the user pressed Esc).
void close_pdf_output();
// The file the last document went to when it was written to one and kept;
// empty for a queue or a lost document.
const std::string& pdf_file_written();

// The file a document of this name goes to in the documents folder:
// LETTER.KAV gives LETTER.pdf, an unnamed document UNTITLED.pdf.
std::string pdf_file_name(const std::string& document_name);

void reset_pdf_output();

}  // namespace printing

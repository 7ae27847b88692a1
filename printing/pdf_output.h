// SPDX-License-Identifier: GPL-2.0-or-later
// The "PDF document" printer: pages laid out as on the raster printers, the
// bands of each page put into one 1-bit image of the whole sheet at 300
// dots an inch (render_page), and each finished page written as a page of
// a PDF document.
// The port's destination (PORTS.INI) decides where the document goes: a
// file, or a CUPS queue that converts it; a port left at its device goes to
// a file in the user's documents folder named after the document.
#pragma once

#include <string>

namespace printing {

struct PrintJob;

// Opens the PDF document for the job at the port's destination (in the
// documents folder named after the printed document's name); false after
// error 12 with the destination's name when it cannot be written.
bool open_pdf_output(PrintJob& job, const std::string& document_name);
// Writes the job's page image as a page of the document; a page that
// cannot be written cancels the job.
void finish_pdf_page(PrintJob& job);
// At the end of a job: the document is finished and put in place, or after
// a cancel dropped; a document that was lost is error 12 with the
// destination's name (unless the user pressed Esc).
void close_pdf_output(PrintJob& job);
// The file a finished job's document went to (job.pdf.file_written) stays
// empty for a queue or a lost document.

// The file a document of this name goes to in the documents folder:
// LETTER.KAV gives LETTER.pdf, an unnamed document UNTITLED.pdf.
std::string pdf_file_name(const std::string& document_name);

}  // namespace printing

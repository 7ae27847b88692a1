// SPDX-License-Identifier: GPL-2.0-or-later
// The printer models the program drives: the name the selection menu shows,
// the definition file that holds each model's control sequences, the family
// that decides how a page is sent, the graphics line command and the unit of
// its paper feed.
#pragma once

#include "printing/printer_choice.h"

namespace printing {

enum class PrinterFamily {
  kDotMatrix,  // bit-image graphics lines built from the band
  kLaserJet,   // the print font downloaded as a soft font, text as codes
  kRaster,     // the band sent as raster rows (compressed on the DeskJet)
  kNone,       // no printer chosen
  kPdf,        // the raster layout, each page an image of a PDF document
};

struct PrinterModel {
  const char* name;             // as the selection menu shows it
  const char* code;             // as the settings file stores it
  const char* definition_file;  // in fonts_dir; null for no printer
  PrinterFamily family;
  int pins;              // dot matrix: 9 or 24; 0 otherwise
  int graphics_command;  // slot of the graphics line header, -1 for none
  int feed_units;        // paper feed units per inch, 0 for none
};

// Indexed by printer_model, kNoPrinter and kPdfPrinter included.
extern const PrinterModel kPrinterModels[kPrinterTableSize];

// The model's entry; an index out of range gives the "no printer" entry.
const PrinterModel& printer_model_entry(int model);
// The model whose code matches the first three characters of value (the
// terminator of a two-letter code takes part), or kNoPrinter.
int printer_model_of_code(const char* value);

bool is_dot_matrix(int model);  // 0 to 4
bool is_nine_pin(int model);    // 2 and 3
bool is_ibm(int model);         // 3 and 4
bool is_laser(int model);       // 5 to 7
bool is_laserjet(int model);    // 5
bool is_raster(int model);      // 6 and 7
bool is_deskjet(int model);     // 6
bool is_pdf(int model);         // kPdfPrinter
// The raster printers and the PDF document: the band at 300 dots an inch,
// put on the page as raster rows.
bool lays_out_raster(int model);
// The models printed with the 300 dots an inch fonts.
bool uses_300_dpi_fonts(int model);

}  // namespace printing

// SPDX-License-Identifier: GPL-2.0-or-later
#include "printing/printer_table.h"

#include <cstring>

#include "printing/printer_commands.h"

namespace printing {

namespace {

// Keeps the fixed facts of each printer model in one table and answers questions about a model
// from its index. The lookups fall back to the no-printer entry, while the predicates compare the
// index itself and don't read the family field. Row order is therefore part of the code: moving or
// inserting a row means changing the ranges in the predicates as well.
constexpr int k180x360 = static_cast<int>(Command::send_graphics_180_360);
constexpr int k180x180 = static_cast<int>(Command::send_graphics_180_180);
constexpr int k60x120 = static_cast<int>(Command::send_graphics_60_120);

}  // namespace

// Rows 2 and 3 have two blanks before "9-pin", so the names line up in the menu.
const PrinterModel kPrinterModels[kPrinterTableSize] = {
    {"Epson 24-pin dot matrix", kPrinterCodes[0], "E24.ESC", PrinterFamily::kDotMatrix, 24,
     k180x360, 180},
    {"Epson LQ-1500 24-pins", kPrinterCodes[1], "E24.ESC", PrinterFamily::kDotMatrix, 24, k180x180,
     180},
    {"Epson  9-pin dot matrix", kPrinterCodes[2], "E24.ESC", PrinterFamily::kDotMatrix, 9, k60x120,
     216},
    {"IBM  9-pin Proprinter", kPrinterCodes[3], "X24.ESC", PrinterFamily::kDotMatrix, 9, k60x120,
     216},
    {"IBM 24-pin Proprinter", kPrinterCodes[4], "X24.ESC", PrinterFamily::kDotMatrix, 24, k180x360,
     216},
    {"HP LaserJet", kPrinterCodes[5], "LJ2.ESC", PrinterFamily::kLaserJet, 0, -1, 300},
    {"HP DeskJet", kPrinterCodes[6], "LJ2.ESC", PrinterFamily::kRaster, 0, -1, 300},
    {"HP PCL-4", kPrinterCodes[7], "LJ2.ESC", PrinterFamily::kRaster, 0, -1, 300},
    {"Unknown printer", kPrinterCodes[8], nullptr, PrinterFamily::kNone, 0, -1, 0},
    {"PDF document", kPrinterCodes[9], nullptr, PrinterFamily::kPdf, 0, -1, 300},
};

// The index is checked before the table is read, so a bad model number yields the kNoPrinter row,
// with its null definition_file, instead of a read past the end.
const PrinterModel& printer_model_entry(int model) {
  return kPrinterModels[is_printer_choice(model) ? model : kNoPrinter];
}

int printer_model_of_code(const char* value) {
  for (int model = 0; model < kPrinterTableSize; ++model) {
    // strncmp stops at a terminator, so value may be shorter than three characters, but it must
    // not be null. If two codes matched, the lower index would win.
    if (is_printer_choice(model) && std::strncmp(value, kPrinterCodes[model], 3) == 0) return model;
  }
  return kNoPrinter;
}

bool is_dot_matrix(int model) {
  return model >= 0 && model <= 4;
}

bool is_nine_pin(int model) {
  return model == 2 || model == 3;
}

// Overlaps is_nine_pin: model 3 is both, model 2 is nine-pin only and model 4 is IBM only.
bool is_ibm(int model) {
  return model == 3 || model == 4;
}

bool is_laser(int model) {
  return model >= 5 && model <= 7;
}

bool is_laserjet(int model) {
  return model == 5;
}

bool is_raster(int model) {
  return model == 6 || model == 7;
}

bool is_deskjet(int model) {
  return model == 6;
}

bool is_pdf(int model) {
  return model == kPdfPrinter;
}

bool lays_out_raster(int model) {
  return is_raster(model) || is_pdf(model);
}

// Wider than lays_out_raster by the LaserJet: model 5 gives true here and false there.
bool uses_300_dpi_fonts(int model) {
  return is_laser(model) || is_pdf(model);
}

}  // namespace printing

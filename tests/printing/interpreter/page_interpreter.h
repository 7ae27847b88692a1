// SPDX-License-Identifier: GPL-2.0-or-later
// Test interpreters of the printer languages the program sends, written
// from the published command sets: Epson ESC/P (24-pin and 9-pin), the IBM
// Proprinter (9-pin and the 24-pin X24) and HP PCL (LaserJet soft fonts,
// raster graphics plain and TIFF-compressed). Each reads a job's bytes and
// paints its pages; anything it does not know, or that lands off the paper,
// is an error, so a wrong byte in a job shows.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/printing/interpreter/printed_page.h"

namespace page_test {

enum class Printer {
  kEpson24,  // ESC/P, 24 pins 1/180 inch apart, feeds of 1/180 inch
  kEpson9,   // ESC/P, 9 pins 1/72 inch apart, feeds of 1/216 inch
  kIbm9,     // Proprinter, 9 pins 1/72 inch apart, feeds of 1/216 inch
  kIbm24,    // Proprinter X24, 24 pins 1/180 inch apart, feeds of 1/216 inch
  kPcl,      // HP PCL: LaserJet, DeskJet, PCL-4 raster printers
};

struct Job {
  std::vector<Page> pages;  // one a form feed
  std::vector<std::string> errors;
  // What the printer was told, one command a line ("feed 24", "graphics 8
  // dots 120 dpi 11 columns", "position 1/60 45"...); raster rows and
  // printed characters are counted (PCL also notes each as "char CODE",
  // and each move of the cursor across by N dots as "move N").
  std::vector<std::string> events;
  int form_feeds = 0;
  bool ink_after_last_page = false;  // ink that no form feed put out
  Page unfinished{0};                // the page that ink is on

  // PCL.
  std::map<int, int> downloads;  // code: how often its character was downloaded
  long characters_printed = 0;
  long raster_rows = 0;
  long compressed_rows = 0;
};

// The dots per inch of the pages an interpreter paints: 360 for the dot
// matrix printers, 300 for PCL.
int page_dpi(Printer printer);

Job interpret(Printer printer, const std::string& bytes);

// The printer that reads a model's output (printer_model 0 to 7).
Printer printer_of_model(int model);

}  // namespace page_test

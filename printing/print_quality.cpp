// SPDX-License-Identifier: GPL-2.0-or-later
// Print quality: letter quality or draft, which only dot matrix printers
// tell apart. The LaserJet refuses the choice with a note; the raster
// printers take it and print as before.
#include "printing/print_menu.h"
#include "printing/printer_choice.h"
#include "printing/printer_table.h"
#include "toolkit/prompt.h"

namespace printing {

toolkit::MenuResult print_quality(PrinterChoice& printer) {
  if (is_laserjet(printer.model)) {
    toolkit::show_note(kLaserQualityNote);
    return toolkit::MenuResult::kStay;
  }
  static const toolkit::MenuItem kItems[] = {
      {.english = "Letter quality (slow)",
       .hebrew = "vspx, thfu,",
       .vowel_row = "\x9E\xA4\x9D\x9E  \xA0  \x01"},
      {.english = "Draft mode (fast)",
       .hebrew = "vspx, yhuyv",
       .vowel_row = "\x9E\xA4\x9D\x9E  \xA4 \xA8\x9C"},
  };
  const toolkit::MenuChoice choice =
      toolkit::run_menu(kItems, printer.draft ? 1 : 0, toolkit::SaveMode::kWhenMemoryAllows);
  if (!choice.escaped()) printer.draft = choice.item == 1;
  return choice.restore == toolkit::ScreenRestore::kFailed ? toolkit::MenuResult::kRedraw
                                                           : toolkit::MenuResult::kStay;
}

}  // namespace printing

// SPDX-License-Identifier: GPL-2.0-or-later
// The print menu's items, and Print now: the job runs under a one-item menu
// that says how to cancel it. Preview comes after the first three.
#include "printing/print_menu.h"

#include "printing/print_job.h"
#include "printing/print_preview.h"
#include "printing/print_run.h"
#include "printing/printer_choice.h"
#include "toolkit/key_input.h"

namespace printing {
namespace {

using toolkit::MenuResult;

MenuResult restore_result(const toolkit::MenuChoice& choice) {
  return choice.restore == toolkit::ScreenRestore::kFailed ? MenuResult::kRedraw
                                                           : MenuResult::kStay;
}

}  // namespace

MenuResult print_now(const doc::Document& document, PrinterChoice& printer, std::string& note,
                     const PrintReports& reports) {
  if (printer.model == kNoPrinter) {
    select_printer(printer);
    if (printer.model == kNoPrinter) return MenuResult::kStay;
  }
  PrintJob job(document, printer, reports);
  const toolkit::MenuItem printing_now[] = {
      {.english = kPrintingNowLabel, .handler = [&job] { return run_print_job(job); }},
  };
  toolkit::run_menu(printing_now, 0, toolkit::SaveMode::kWhenMemoryAllows);
  note = end_print_job(job);
  // Keys pressed while the printer printed do not reach the editor.
  while (toolkit::key_available()) toolkit::get_key();
  return MenuResult::kClose;
}

MenuResult print_menu(const doc::Document& document, PrinterChoice& printer, std::string& note,
                      const PrintReports& reports) {
  const toolkit::MenuItem items[] = {
      {.english = "Print now",
       .hebrew = "vspx gfahu",
       .vowel_row = "\x9E\xA4\xA1  \x9E\xA4\x9C",
       .handler = [&] { return print_now(document, printer, note, reports); }},
      {.english = "Print quality",
       .hebrew = "thfu, vspxv",
       .vowel_row = "\xA0  \x01  \x9E\xA4\x9D\x9C",
       .handler = [&printer] { return print_quality(printer); }},
      {.english = "Select printer",
       .hebrew = "xud nspx,",
       .vowel_row = " \x01  \x9E\xA4\xA3\xA2",
       .handler = [&printer] { return select_printer(printer); }},
      {.english = "Preview",
       .hebrew = ",mudv neshnv",
       .vowel_row = "\xA5 \x01\x9C  \x9E\xA4\xA7 \x9C",
       .handler = [&] { return print_preview(document, printer, note, reports); }},
  };
  const toolkit::MenuChoice choice =
      toolkit::run_menu(items, 0, toolkit::SaveMode::kWhenMemoryAllows);
  if (!choice.escaped()) return MenuResult::kClose;
  return restore_result(choice);
}

}  // namespace printing

// SPDX-License-Identifier: GPL-2.0-or-later
// Select printer: the printer models by name, then the port it is on.
#include <cstring>

#include "printing/print_menu.h"
#include "printing/printer_port.h"
#include "printing/printer_table.h"
#include "toolkit/prompt.h"

namespace printing {
namespace {

constexpr int kPortFieldLength = 8;

// The printers in the order offered: the eight models, then the PDF document.
constexpr int kOffered[] = {0, 1, 2, 3, 4, 5, 6, 7, kPdfPrinter};
constexpr int kOfferedCount = sizeof kOffered / sizeof kOffered[0];

// Their Hebrew labels, key strings of what kind of printer each is: a dot
// matrix printer (nspx, xhfu,), a laser printer (nspx, khhzr), an ink jet
// printer (nspx, shu), a document (nxnl).
constexpr const char* kHebrewLabels[kOfferedCount] = {"nspx, xhfu,", "nspx, xhfu,", "nspx, xhfu,",
                                                      "nspx, xhfu,", "nspx, xhfu,", "nspx, khhzr",
                                                      "nspx, shu",   "nspx, khhzr", "nxnl"};

}  // namespace

toolkit::MenuResult select_printer(PrinterChoice& printer) {
  toolkit::MenuItem items[kOfferedCount];
  int current = 0;
  for (int i = 0; i < kOfferedCount; ++i) {
    items[i] = {.english = kPrinterModels[kOffered[i]].name, .hebrew = kHebrewLabels[i]};
    if (kOffered[i] == printer.model) current = i;
  }
  const toolkit::MenuChoice choice = toolkit::run_menu(items, current, toolkit::SaveMode::kAlways);
  toolkit::ScreenRestore restore = choice.restore;
  if (!choice.escaped()) {
    printer.model = kOffered[choice.item];
    char answer[kPortFieldLength] = {};
    std::strncpy(answer, kPortNames[printer.port], kPortFieldLength - 1);
    restore |= toolkit::prompt_answer(kPortQuestion, answer, kPortFieldLength);
    for (int port = 0; port < kPrinterPortCount && answer[0]; ++port) {
      if (std::strcmp(answer, kPortNames[port]) == 0) printer.port = port;
    }
  }
  return restore == toolkit::ScreenRestore::kFailed ? toolkit::MenuResult::kRedraw
                                                    : toolkit::MenuResult::kStay;
}

}  // namespace printing

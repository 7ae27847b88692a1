// SPDX-License-Identifier: GPL-2.0-or-later
#include "printing/print_reports.h"

#include "toolkit/error_report.h"
#include "toolkit/prompt.h"

namespace printing {

namespace {

// Both report functions test this one pointer at each call: while it is set, it alone gets the
// report and no message box opens. It stays in force until catch_print_reports replaces it.
PrintReportCatcher g_catcher = nullptr;

}  // namespace

void report_print_error(int code, const std::string& argument) {
  if (g_catcher) {
    g_catcher(code, argument);
  } else {
    toolkit::report_error(code, argument.c_str());
  }
}

void show_print_message(const std::string& message) {
  if (g_catcher) {
    g_catcher(0, message);
  } else {
    toolkit::show_message(message.c_str());
  }
}

void catch_print_reports(PrintReportCatcher catcher) {
  g_catcher = catcher;
}

}  // namespace printing

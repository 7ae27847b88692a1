// SPDX-License-Identifier: GPL-2.0-or-later
#include "printing/print_reports.h"

#include "toolkit/error_report.h"
#include "toolkit/prompt.h"

namespace printing {

void PrintReports::error(int code, const std::string& argument) const {
  if (catcher_) {
    catcher_(code, argument);
  } else {
    toolkit::report_error(code, argument.c_str());
  }
}

void PrintReports::message(const std::string& text) const {
  if (catcher_) {
    catcher_(0, text);
  } else {
    toolkit::show_message(text.c_str());
  }
}

}  // namespace printing

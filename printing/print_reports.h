// SPDX-License-Identifier: GPL-2.0-or-later
// How the readers of printer definitions and print fonts tell the user about
// a file they cannot use: a numbered error message or a message of their
// own, each in a message box. A test or a fuzzer can catch them instead.
#pragma once

#include <string>

namespace printing {

// Shows numbered error code (1 to 16) with its argument.
void report_print_error(int code, const std::string& argument);
// Shows a message of the printing part's own.
void show_print_message(const std::string& message);

// Receives every report in place of the message boxes: a numbered error with
// its code and argument, or an own message with code 0.
using PrintReportCatcher = void (*)(int code, const std::string& text);
// Null puts the message boxes back.
void catch_print_reports(PrintReportCatcher catcher);

}  // namespace printing

// SPDX-License-Identifier: GPL-2.0-or-later
// Numbered error messages and the handler of device errors the user can fix.
#pragma once

#include <cstddef>
#include <string>

#include "toolkit/prompt.h"

namespace toolkit {

// Set by the print job while it runs; device errors then speak of the printer.
extern bool printing_in_progress;

// Shows message code (1 to 16) with its argument.
MessageAnswer report_error(int code, const char* argument);
// The text report_error shows, held in kErrorMessageBytes and cut to fit.
constexpr size_t kErrorMessageBytes = 104;
void format_error_message(int code, const char* argument, char* message);

// Installed at start-up: asked about device errors by the file layer; true to retry.
void install_critical_error_handler();
// The handler itself: shows the device error in the low-memory message box
// and returns true (retry) on Enter, false (fail) on Esc.
bool critical_error_handler(int device_error, const std::string& path, bool character_device);
// The text the handler shows, held in kDeviceErrorMessageBytes and cut to fit.
constexpr size_t kDeviceErrorMessageBytes = 80;
void format_device_error_message(int device_error, const std::string& path, bool character_device,
                                 char* message);

// Clears the printing flag (tests).
void reset_error_reports();

}  // namespace toolkit

// SPDX-License-Identifier: GPL-2.0-or-later
// How the printing part tells the user about a file it cannot use or a job
// that went wrong: a numbered error message or a message of its own, each in
// a message box. A test or a fuzzer gives a catcher that takes them instead.
#pragma once

#include <functional>
#include <string>

namespace printing {

class PrintReports {
 public:
  // Receives every report: a numbered error with its code and argument, or
  // an own message with code 0.
  using Catcher = std::function<void(int code, const std::string& text)>;

  // The message boxes.
  PrintReports() = default;
  explicit PrintReports(Catcher catcher) : catcher_(std::move(catcher)) {}

  // Shows numbered error code (1 to 16) with its argument.
  void error(int code, const std::string& argument) const;
  // Shows a message of the printing part's own.
  void message(const std::string& text) const;

 private:
  Catcher catcher_;
};

}  // namespace printing

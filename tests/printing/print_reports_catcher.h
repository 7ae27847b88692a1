// SPDX-License-Identifier: GPL-2.0-or-later
// Catches what the printing readers report, in place of the message boxes,
// for as long as it lives.
#pragma once

#include <string>
#include <vector>

#include "printing/print_reports.h"

namespace printing_test {

struct Report {
  int code;  // 0 for a message of the printing part's own
  std::string text;
  bool operator==(const Report&) const = default;
};

inline std::vector<Report>& caught_reports() {
  static std::vector<Report> reports;
  return reports;
}

class ReportCatcher {
 public:
  ReportCatcher() {
    caught_reports().clear();
    printing::catch_print_reports([](int code, const std::string& text) {
      caught_reports().push_back({code, text});
    });
  }
  ~ReportCatcher() { printing::catch_print_reports(nullptr); }
  ReportCatcher(const ReportCatcher&) = delete;
  ReportCatcher& operator=(const ReportCatcher&) = delete;
  const std::vector<Report>& reports() const { return caught_reports(); }
};

}  // namespace printing_test

// SPDX-License-Identifier: GPL-2.0-or-later
// Catches what the printing part reports, in place of the message boxes, for
// the jobs and readers it is given to.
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

class ReportCatcher {
 public:
  ReportCatcher() = default;
  ReportCatcher(const ReportCatcher&) = delete;
  ReportCatcher& operator=(const ReportCatcher&) = delete;

  // Reports that go to this catcher, which must outlive their users.
  printing::PrintReports reports_to() {
    return printing::PrintReports([this](int code, const std::string& text) {
      reports_.push_back({code, text});
    });
  }
  const std::vector<Report>& reports() const { return reports_; }

 private:
  std::vector<Report> reports_;
};

}  // namespace printing_test

// SPDX-License-Identifier: GPL-2.0-or-later
// (Placeholders of the menu loop, prompts and error reports until they are in.)
#include "toolkit/error_report.h"
#include "toolkit/menu.h"
#include "toolkit/prompt.h"

namespace toolkit {

bool printing_in_progress = false;

bool report_error(int, const char*) {
  return false;
}
void install_critical_error_handler() {}

}  // namespace toolkit
namespace toolkit {
void reset_error_reports() {}
bool critical_error_handler(int, const std::string&, bool) {
  return false;
}
}  // namespace toolkit

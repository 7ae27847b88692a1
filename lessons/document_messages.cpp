// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/document_messages.h"

#include "toolkit/error_report.h"
#include "toolkit/prompt.h"

namespace lessons {
namespace {

constexpr int kYesAnswerLength = 2;

}  // namespace

doc::ReadReports document_messages() {
  return {
      .error = [](int code, const std::string& path) { toolkit::report_error(code, path.c_str()); },
      .no_memory =
          [] {
            char answer[kYesAnswerLength] = "Y";
            toolkit::prompt_answer("Not enough memory to read whole file. OK? ", answer,
                                   kYesAnswerLength);
          },
      .note = [](const std::string& text) { toolkit::show_note(text.c_str()); },
  };
}

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
// (Placeholders of the menu loop, prompts and error reports until they are in.)
#include "toolkit/error_report.h"
#include "toolkit/menu.h"
#include "toolkit/prompt.h"

namespace toolkit {

bool printing_in_progress = false;

void prompt_answer(const char*, char* answer, int, int16_t&) {
  answer[0] = 0;
}
bool ask_yes_no(const char*) {
  return false;
}
void show_note(const char*) {}
bool show_message(const char*) {
  return false;
}
bool show_retry_message(const char*) {
  return false;
}
void register_low_memory_reserve(uint8_t*) {}
bool show_message_low_memory(const char*) {
  return false;
}
bool report_error(int, const char*) {
  return false;
}
void install_critical_error_handler() {}

}  // namespace toolkit
namespace toolkit {
bool retry_prompt = false;
void reset_prompts() {}
void reset_error_reports() {}
bool critical_error_handler(int, const std::string&, bool) {
  return false;
}
}  // namespace toolkit

// SPDX-License-Identifier: GPL-2.0-or-later
// The dialogs built on the answer dialog: yes/no questions, notes, messages,
// retry messages and the low-memory message box.
#include "display/color_contrast.h"
#include "platform/platform.h"
#include "platform/printable_text.h"
#include "toolkit/boxes.h"
#include "toolkit/prompt.h"
#include "toolkit/toolkit_style.h"

namespace toolkit {
namespace {

constexpr int kRed = 4;
constexpr int kLightRed = 12;
constexpr int kYellow = 14;

uint8_t* g_low_memory_reserve = nullptr;

// Sets a flag for the length of one dialog, and clears it even when the
// dialog is left by an exception.
class FlagForDialog {
 public:
  explicit FlagForDialog(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagForDialog() { flag_ = false; }
  FlagForDialog(const FlagForDialog&) = delete;
  FlagForDialog& operator=(const FlagForDialog&) = delete;

 private:
  bool& flag_;
};

// A message is written in yellow on a red or light-red box, in red on any other.
ColorSet message_colors() {
  ColorSet colors = color_set();
  colors.label = colors.fill == kRed || colors.fill == kLightRed ? kYellow : kRed;
  return colors;
}

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A message box; a headless run's event log notes what it says.
MessageAnswer show_message_in(const char* message, const ColorSet& colors,
                              PromptHelp help = PromptHelp::kTimed) {
  platform::log_event("message " + platform::printable(message));
  // Esc empties the answer; Enter keeps its one space.
  char answer[2] = " ";
  prompt_answer(message, answer, 1, colors, help);
  return answer[0] == ' ' ? MessageAnswer::kEnter : MessageAnswer::kEsc;
}

}  // namespace

bool ask_yes_no(const char* question) {
  char answer[2] = "Y";
  prompt_answer(question, answer, 2);
  return upper(answer[0]) == 'Y';
}

ScreenRestore show_note(const char* message) {
  char answer[1] = "";
  return prompt_answer(message, answer, 1);
}

MessageAnswer show_message(const char* message) {
  return show_message_in(message, message_colors());
}

ColorSet readable_message_colors() {
  ColorSet readable = message_colors();
  readable.label = static_cast<uint8_t>(display::readable_or(readable.label, readable.fill));
  return readable;
}

MessageAnswer show_readable_message(const char* message) {
  return show_message_in(message, readable_message_colors());
}

MessageAnswer show_retry_message(const char* message) {
  return show_message_in(message, message_colors(), PromptHelp::kRetry);
}

void register_low_memory_reserve(uint8_t* buffer) {
  g_low_memory_reserve = buffer;
}

MessageAnswer show_message_low_memory(const char* message) {
  set_image_pool(g_low_memory_reserve, g_low_memory_reserve ? kLowMemoryReserveBytes : 0);
  FlagForDialog pool(use_image_pool);
  return show_message(message);
}

void reset_prompts() {
  g_low_memory_reserve = nullptr;
  use_image_pool = false;
}

}  // namespace toolkit

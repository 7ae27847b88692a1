// SPDX-License-Identifier: GPL-2.0-or-later
// The dialogs built on the answer dialog: yes/no questions, notes, messages,
// retry messages and the low-memory message box.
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

class LabelColorForMessage {
 public:
  LabelColorForMessage() : saved_(colors.label) {
    colors.label = colors.fill == kRed || colors.fill == kLightRed ? kYellow : kRed;
  }
  ~LabelColorForMessage() { colors.label = saved_; }
  LabelColorForMessage(const LabelColorForMessage&) = delete;
  LabelColorForMessage& operator=(const LabelColorForMessage&) = delete;

 private:
  int saved_;
};

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

bool ask_yes_no(const char* question) {
  char answer[2] = "Y";
  int16_t restore_failed = 0;
  prompt_answer(question, answer, 2, restore_failed);
  return upper(answer[0]) == 'Y';
}

void show_note(const char* message) {
  char answer[1] = "";
  int16_t restore_failed = 0;
  prompt_answer(message, answer, 1, restore_failed);
}

bool show_message(const char* message) {
  char answer[2] = " ";
  int16_t restore_failed = 0;
  {
    LabelColorForMessage label;
    prompt_answer(message, answer, 1, restore_failed);
  }
  return answer[0] == ' ';
}

bool show_retry_message(const char* message) {
  FlagForDialog retry(retry_prompt);
  return show_message(message);
}

void register_low_memory_reserve(uint8_t* buffer) {
  g_low_memory_reserve = buffer;
}

bool show_message_low_memory(const char* message) {
  set_image_pool(g_low_memory_reserve, g_low_memory_reserve ? kLowMemoryReserveBytes : 0);
  FlagForDialog pool(use_image_pool);
  return show_message(message);
}

void reset_prompts() {
  g_low_memory_reserve = nullptr;
  retry_prompt = false;
  use_image_pool = false;
}

}  // namespace toolkit

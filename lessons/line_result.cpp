// SPDX-License-Identifier: GPL-2.0-or-later
// The result under a drill line: praise for a clean line, otherwise the
// error count, and for a line with more errors than half its characters the
// question whether to repeat it.
#include <string>

#include "display/kit.h"
#include "lessons/lesson_random.h"
#include "lessons/lesson_screen.h"
#include "lessons/typing_drill.h"
#include "toolkit/key_input.h"

namespace lessons {
namespace {

constexpr const char* kPraise[3] = {"0 Errors. That's excellent!!", "No errors! Very good!",
                                    "No errors. Well done!"};

}  // namespace

int show_line_result(int y, int errors, int length) {
  if (errors == 0) {
    kit::outtextxy(0, y, kPraise[next_random() * 3 / 32768]);
  } else {
    const std::string text =
        std::to_string(errors) + " Errors out of " + std::to_string(length) + " characters.";
    kit::outtextxy(0, y, text.c_str());
    if (length / 2 < errors) {
      kit::outtextxy(0, y + kit::textheight("a"), "Would you like to repeat this line? (Y/N)");
      const uint8_t answer = toolkit::get_key().character;
      return answer == 'y' || answer == 'Y' ? 1 : 0;
    }
  }
  show_continue_prompt(y + lesson_screen.line_step);
  return 0;
}

}  // namespace lessons

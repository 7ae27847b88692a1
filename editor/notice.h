// SPDX-License-Identifier: GPL-2.0-or-later
// A message with an "OK?" that takes no answer, as the document operations
// show them.
#pragma once

#include "toolkit/prompt.h"
#include "toolkit/screen_restore.h"

namespace editor {

inline toolkit::ScreenRestore tell(const char* message) {
  char answer[1] = "";
  return toolkit::prompt_answer(message, answer, 1);
}

}  // namespace editor

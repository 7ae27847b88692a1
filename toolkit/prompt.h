// SPDX-License-Identifier: GPL-2.0-or-later
// Prompts and message boxes: a box like a one-button menu whose button holds
// the question and a small field for a one-line answer.
#pragma once

#include <cstdint>

#include "toolkit/color_set.h"
#include "toolkit/menu_button.h"
#include "toolkit/screen_restore.h"

namespace toolkit {

// What the help box under the dialog says: after a few seconds, how to
// answer; or at once, that Enter tries again.
enum class PromptHelp { kTimed, kRetry };

// Edits answer (a zero-terminated buffer of at least field_length bytes) in
// place until Enter or Esc; Esc empties it. The box is drawn in colors.
ScreenRestore prompt_answer(const char* question, char* answer, int field_length,
                            const ColorSet& colors = color_set(),
                            PromptHelp help = PromptHelp::kTimed);
// The same with a Hebrew twin of the question at the right of the box, as a
// menu item has it.
ScreenRestore prompt_answer(const ButtonLabel& question, char* answer, int field_length,
                            const ColorSet& colors = color_set(),
                            PromptHelp help = PromptHelp::kTimed);

// How a message box was closed.
enum class MessageAnswer { kEnter, kEsc };

bool ask_yes_no(const char* question);  // true for an answer beginning with Y
ScreenRestore show_note(const char* message);
MessageAnswer show_message(const char* message);
// A message of the program's own views, its text in the message colour when
// that reads on the box's fill, else in black or white.
MessageAnswer show_readable_message(const char* message);
// The colours it is shown in.
ColorSet readable_message_colors();
// A message whose Enter means "try again".
MessageAnswer show_retry_message(const char* message);
// The 15000-byte buffer the low-memory message box saves its area into.
constexpr int kLowMemoryReserveBytes = 15000;
void register_low_memory_reserve(uint8_t* buffer);
MessageAnswer show_message_low_memory(const char* message);

// Forgets the low-memory reserve and the mode flag (tests).
void reset_prompts();

}  // namespace toolkit

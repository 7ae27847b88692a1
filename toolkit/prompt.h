// SPDX-License-Identifier: GPL-2.0-or-later
// Prompts and message boxes: a box like a one-button menu whose button holds
// the question and a small field for a one-line answer.
#pragma once

#include <cstdint>

namespace toolkit {

// Edits answer (a zero-terminated buffer of at least field_length bytes) in
// place until Enter or Esc; Esc empties it.
void prompt_answer(const char* question, char* answer, int field_length, int16_t& restore_failed);
bool ask_yes_no(const char* question);
void show_note(const char* message);
bool show_message(const char* message);        // true when closed with Enter
bool show_retry_message(const char* message);  // Enter means retry
// The 15000-byte buffer the low-memory message box saves its area into.
constexpr int kLowMemoryReserveBytes = 15000;
void register_low_memory_reserve(uint8_t* buffer);
bool show_message_low_memory(const char* message);

// Set by show_retry_message for the length of its dialog.
extern bool retry_prompt;

// Forgets the low-memory reserve and the mode flags (tests).
void reset_prompts();

}  // namespace toolkit

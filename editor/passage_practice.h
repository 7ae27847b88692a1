// SPDX-License-Identifier: GPL-2.0-or-later
// Passage practice: the learner types a document over itself against the
// clock. Right characters turn yellow; wrong ones are inserted in red and
// stay until removed. A timer and a words-per-minute meter run in the
// keyboard picture, and the errors and the accuracy are reported at the end.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/key_input.h"
#include "toolkit/menu.h"

namespace editor {

// A wrong character's vowel-row byte, which the editor never produces.
constexpr uint8_t kWrongCharacter = 2;

// The words finished in the run so far: a space, or a space or Enter at a
// line's end, typed right after a word.
extern int16_t finished_words;

// What one run counted: the keys judged, the wrong ones among them, and
// whether the passage was typed to its end (rather than left with Esc).
struct PracticeTally {
  int keystrokes = 0;
  int errors = 0;
  bool finished = false;
};

// One run over the document in the buffer; it ends with the buffer emptied
// and the screen cleared.
PracticeTally run_passage_practice();
// Loads the document file at path into a fresh text area and, when it
// loaded, practises it (lesson 4's way into practice).
void practise_document_file(const std::string& path);

// Judges one key of a run: a character typed over the passage, Backspace,
// or a key that moves the cursor.
void judge_key(const toolkit::Key& key, PracticeTally& tally);
// Whether typing the display code d at the cursor is right; a finished word
// goes to the speed meter.
bool practice_match(uint8_t d);
// Moves on after a right character; true when the passage is finished.
bool practice_advance();
// The key character that types display code c, for the hint; 0 if none.
uint8_t key_for_code(uint8_t c);
// The result line of a run, as "%d errors (%d%% accuracy), %d words a
// minute. OK? " says it, with the speed as the practice record keeps it.
std::string practice_result_message(int keystrokes, int errors, double words_per_minute);

// The main menu's "Full passages": the passages menu.
toolkit::MenuResult full_passages();
// "Practice typing" of the passages menu: a passage chosen from the
// program's directory, then practised.
toolkit::MenuResult practice_typing_command();

void reset_passage_practice();

}  // namespace editor

// SPDX-License-Identifier: GPL-2.0-or-later
// Passage practice: the learner types a document over itself against the
// clock. Right characters turn yellow; wrong ones are inserted in red and
// stay until removed. A timer and a words-per-minute meter run in the
// keyboard picture, and the errors and the accuracy are reported at the end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/document.h"
#include "lessons/text_area/text_view.h"
#include "toolkit/key_input.h"

namespace lessons {

// A wrong character's vowel-row byte, which the editor never produces.
constexpr uint8_t kWrongCharacter = 2;

// What one run counted: the keys judged, the wrong ones among them, the
// words finished (a space, or a space or Enter at a line's end, typed right
// after a word), and whether the passage was typed to its end (rather than
// left with Esc).
struct PracticeTally {
  int keystrokes = 0;
  int errors = 0;
  int16_t words = 0;
  bool finished = false;
};

// One run over a passage: the passage with the wrong characters typed into
// it, and its view.
class PracticeRun {
 public:
  // The view on the current screen, its text area ending at area_bottom,
  // with the cursor at the passage's start.
  PracticeRun(doc::Document& passage, int area_bottom);

  TextView& view() { return view_; }
  // Judges one key: a character typed over the passage, Backspace, or a key
  // that moves the cursor.
  void judge_key(const toolkit::Key& key, PracticeTally& tally);
  // Whether typing the display code d at the cursor is right; a finished
  // word goes to the tally and the speed meter.
  bool match(uint8_t d, PracticeTally& tally);
  // Moves on after a right character; true when the passage is finished.
  bool advance();
  // The display code asked for at the cursor; at a line's end its line end.
  uint8_t expected() const;

 private:
  bool take_right_character();
  void take_wrong_character(uint8_t d);
  void delete_wrong_character();
  void take_backspace();
  void take_extended_key(uint16_t scan);
  uint8_t vowel_at_cursor() const;
  // Moves the pixels from x0 to x1 of the cursor's text row by dx (left when
  // negative) and clears the strip the move leaves behind.
  void shift_row_part(int x0, int x1, int dx);

  doc::Document& passage_;
  TextView view_;
  std::vector<uint8_t> row_image_;
};

// One run over the passage: the start prompt, the keys until the passage is
// finished or Esc, the result; it ends with the screen cleared.
PracticeTally run_passage_practice(doc::Document& passage);
// Loads the document file at path and, when it loaded, practises it
// (lesson 4's way into practice).
void practise_document_file(const std::string& path);

// The key character that types display code c, for the hint; 0 if none.
uint8_t key_for_code(uint8_t c);
// The result line of a run, as "%d errors (%d%% accuracy), %d words a
// minute. OK? " says it, with the speed as the practice record keeps it.
std::string practice_result_message(int keystrokes, int errors, double words_per_minute);

}  // namespace lessons

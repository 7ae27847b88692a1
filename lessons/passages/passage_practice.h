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
#include "lessons/passages/practice_tally.h"
#include "lessons/passages/typing_clock.h"
#include "lessons/text_area/text_view.h"
#include "lessons/vowels/pointed_keys.h"
#include "toolkit/key_input.h"

namespace lessons {

// A wrong character's vowel-row byte, which the editor never produces.
constexpr uint8_t kWrongCharacter = 2;

// The passage is drawn grey; what was typed right turns yellow, a wrong
// character is red, and so is a mark passed over.
constexpr int kPassageColor = 7;
constexpr int kRightColor = 14;
constexpr int kWrongColor = 12;

// The low tone of a wrong key, the keys typed meanwhile dropped.
void sound_wrong_key();

// What the learner chose for passage practice, kept in the settings: whether
// the vowel marks of a pointed passage are typed too.
struct PracticeChoices {
  bool type_marks = false;
};

// One run over a passage: the passage with the wrong characters typed into
// it, its view and its clock.
class PracticeRun {
 public:
  // The view on the current screen, its text area ending at area_bottom,
  // with the cursor at the passage's start.
  PracticeRun(doc::Document& passage, int area_bottom);

  TextView& view() { return view_; }
  TypingClock& typing_clock() { return clock_; }
  // Each letter's marks are typed too, with AltGr, after the letter and in
  // any order: the cursor stays on the letter until they are typed.
  void set_marks_typed(bool typed) { marks_typed_ = typed; }
  // Judges one key: a character typed over the passage, a mark, Backspace,
  // or a key that moves the cursor. The keys judged right or wrong against
  // what was asked go to judged (asked as the key records ask them: a
  // letter by the code of its key, a line end as the space, a mark by its
  // mark code).
  void judge_key(const toolkit::Key& key, PracticeTally& tally, std::vector<JudgedKey>& judged);
  // The marks still asked of the letter at the cursor, typed right.
  const std::vector<uint8_t>& marks_left() const { return marks_left_; }
  // Whether typing the display code d at the cursor is right; a finished
  // word goes to the tally and the speed meter.
  bool match(uint8_t d, PracticeTally& tally);
  // Moves on after a right character; true when the passage is finished.
  bool advance();
  // The display code asked for at the cursor; at a line's end its line end.
  uint8_t expected() const;

 private:
  void judge_character(uint8_t d, uint8_t typed, PracticeTally& tally,
                       std::vector<JudgedKey>& judged);
  bool take_right_character();
  void take_wrong_character(uint8_t d);
  void delete_wrong_character();
  void take_backspace();
  void take_extended_key(uint16_t scan);
  uint8_t vowel_at_cursor() const;
  // The marks of the letter at the cursor.
  void judge_mark(uint8_t mark, PracticeTally& tally, std::vector<JudgedKey>& judged);
  void miss_marks_left(uint8_t typed, PracticeTally& tally, std::vector<JudgedKey>& judged);
  // Draws the letter at the cursor in colour: its letter alone (a
  // precomposed letter's base), or one of its marks.
  void draw_letter_part(uint8_t mark, int color);
  // The letter's marks are done with: the cursor moves on.
  void finish_marks(PracticeTally& tally);
  // Moves the pixels from x0 to x1 of the cursor's text row by dx (left when
  // negative) and clears the strip the move leaves behind.
  void shift_row_part(int x0, int x1, int dx);

  doc::Document& passage_;
  TextView view_;
  TypingClock clock_;
  std::vector<uint8_t> row_image_;
  bool marks_typed_ = false;
  std::vector<uint8_t> marks_left_;
};

// Whether any letter of the passage carries a mark.
bool is_pointed(const doc::Document& passage);

// One run over the passage: the question of the marks (over a pointed
// passage, when choices are given: the answer offered is the one they
// hold, and they keep the new one), the start prompt, the keys until the
// passage is finished or Esc, the result; it ends with the screen cleared.
PracticeTally run_passage_practice(doc::Document& passage, PracticeChoices* choices = nullptr);
// Loads the document file at path and, when it loaded, practises it
// (lesson 4's way into practice).
void practise_document_file(const std::string& path);

// The result line of a run, as "%d errors (%d%% accuracy), %d words a
// minute. OK? " says it, with the speed as the practice record keeps it.
std::string practice_result_message(int keystrokes, int errors, double words_per_minute);

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
// What typing a pointed text asks for, keystroke by keystroke: each
// character's key (the letter's, or the space's), then each of its marks
// with AltGr, in any order (the dagesh before the vowel or after it: people
// type it both ways). A precomposed letter is its letter and its mark.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/key_input.h"

namespace lessons {

// One character of a pointed text.
struct PointedChar {
  uint8_t key = 0;             // the key character that types it ('c' for Bet, ' ')
  uint8_t code = 0;            // the display code the record asks it as (Shin for a dotted Shin)
  std::vector<uint8_t> marks;  // its mark codes (display/mark_keys.h), in reading order
};

// The characters of a display string (display codes, as a document holds
// them) with its vowel row (one byte a character, or shorter).
std::vector<PointedChar> pointed_chars(const std::string& text, const std::string& vowels);

// The marks of one character: the vowel byte's mark and dagesh, the dot of
// a dotted Shin and the mark of a precomposed letter.
std::vector<uint8_t> marks_of(uint8_t code, uint8_t vowel_byte);

// The mark of the marks still asked that a typed mark (0 for an AltGr key
// of no mark) is judged against: itself when it is asked, else one of its
// kind (a vowel for a vowel, a dot for a dot, the dagesh for the dagesh),
// else the first. The marks asked must not be empty.
std::vector<uint8_t>::const_iterator mark_judged_against(const std::vector<uint8_t>& asked,
                                                         uint8_t typed);

// The mark an AltGr key types, or 0 for a key that is no AltGr key or puts
// no mark.
uint8_t typed_mark(const toolkit::Key& key);
// An AltGr key other than the maqaf's, which types the hyphen as the plain
// hyphen key does.
bool is_altgr_key(const toolkit::Key& key);
// The key as typing judges it: AltGr's maqaf as the hyphen key, as the
// documents write it; any other key as it is.
toolkit::Key maqaf_as_hyphen(const toolkit::Key& key);

// A key judged against what was asked: a letter (or space) by its display
// code, a mark by its mark code; typed is the key's character, or the mark
// an AltGr key types, or 0 for another AltGr key.
struct JudgedKey {
  uint8_t expected = 0;
  uint8_t typed = 0;
  bool correct = false;
  size_t position = 0;  // the character it was asked at
  // The key asked is done with (typed right, or wrong and passed over);
  // false for a mark typed before its letter, which is still asked.
  bool asked_done = true;
};

// Judges the keys typed over a pointed text. A letter is asked first, then
// its marks in any order. A wrong key in place of the letter is judged
// against it and the marks follow; an AltGr key in its place is a mark typed
// before its letter, judged wrong against the letter, which is still asked.
// A wrong mark is judged against a mark still asked of its kind (a vowel
// for a vowel, a dot for a dot) or the first one still asked, which is then
// done with. A key that is no AltGr key while marks are asked (the learner
// went on to the next letter) misses the marks left and is judged against
// the next character.
class PointedJudge {
 public:
  explicit PointedJudge(std::vector<PointedChar> chars);

  // Judges a key; appends the keys judged to judged.
  void type(const toolkit::Key& key, std::vector<JudgedKey>& judged);
  // Back to the start of the character asked now, or of the one before when
  // nothing of this one was typed yet; false at the very start.
  bool back();

  bool done() const { return at_ >= chars_.size(); }
  size_t position() const { return at_; }
  // Whether the letter of the character asked now was typed and its marks
  // are asked.
  bool asking_marks() const { return marks_asked_; }
  const PointedChar& current() const { return chars_[at_]; }
  // The marks still asked of the current character.
  const std::vector<uint8_t>& marks_left() const { return marks_left_; }
  // How many keystrokes the whole text asks for.
  int keystrokes() const;
  const std::vector<PointedChar>& chars() const { return chars_; }

 private:
  void next_char();
  void start_marks();

  std::vector<PointedChar> chars_;
  size_t at_ = 0;
  bool marks_asked_ = false;
  std::vector<uint8_t> marks_left_;
};

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
// The keyboard picture's second face. While AltGr is held every letter key
// shows, in place of its letter (hidden or not), the vowel mark that AltGr
// types with it
// (the mark over a dotted circle, as the standard's keycaps print it), and
// the backslash key, which types qubuts and which the picture's three rows
// leave out, stands left of Z, where keyboards with a key beside the left
// Shift have one that types the backslash. Letting AltGr go puts the
// letters back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lessons/keyboard/key_caps.h"
#include "toolkit/key_input.h"

namespace lessons {

// Whether the keys show their marks now.
bool keyboard_marks_shown();
// For a screen that draws its keys itself (the heat map): the keys drawn
// from now on show their marks, or their letters again.
void show_marks_on_keys(bool shown);

// The backslash key's record where it stands with the marks: the slot
// before Z in the bottom letter row of the picture as last placed.
KeyCap backslash_key_place();
// The picture under the backslash key with its skirt, kept before it is
// drawn and put back when it goes.
std::vector<uint8_t> keep_under_backslash_key();
void put_back_under_backslash_key(const std::vector<uint8_t>& image);
// Draws the backslash key, whole, at its place.
void draw_backslash_key_place();

// The US key's unshifted character of a key of the picture: 'e' for E,
// '[' for {, ';' for :, '\'' for ".
char us_key_of(uint8_t character);

// The record of the key a US key character names as the picture stands now
// (its top may differ from where the records were made: a picture put back
// from the cache at another height); the backslash key's only while it is
// shown. False when the picture has no such key.
bool key_cap_of_us_key(char key, KeyCap& cap);

// Said by the drawing of a key (record index) while the marks are shown:
// its label is drawn anew and no longer what was under the mark.
void forget_label_under_mark(int index);

// Rings the key a US key character names (as key_cap_of_us_key finds it)
// in the highlight colour, or puts its normal ring back.
void highlight_us_key(char key, bool on);
// Blinks that key until any key is pressed, then reads it.
toolkit::Key blink_us_key_until_input(char key);

// For as long as it lives, the picture on the screen shows the marks while
// AltGr is held. A screen that draws a picture of its own inside another's
// (passage practice inside a lesson) makes its own; the outer one then
// starts again from the letters when it is back.
class KeyboardMarks final : public toolkit::AltGrWatch {
 public:
  KeyboardMarks();
  ~KeyboardMarks() override;

  // The keys (US key characters) ringed in the highlight colour while
  // AltGr is held: the keys a screen teaches. Drawn at once if it is held.
  // With the backslash key among them (qubuts, which a drill may blink),
  // that key is kept on the picture.
  void set_lit_keys(std::string lit_keys);
  // Puts the backslash key on the picture for good, also with AltGr let go,
  // for a drill that may blink it.
  void keep_backslash_key();

 protected:
  void show_altgr(bool held) override;

 private:
  friend void forget_label_under_mark(int index);
  void ring_lit_keys(bool on);
  void show_marks();
  void show_letters();
  KeyboardMarks* outer_marks_;
  // The letter labels as they were before the marks took their places, by
  // key record; a label drawn anew meanwhile has none.
  std::vector<std::vector<uint8_t>> under_marks_;
  std::string lit_keys_;
  bool backslash_key_kept_ = false;
  std::vector<uint8_t> under_backslash_key_;
};

// The marks of the picture on the screen now (the latest made), or null.
KeyboardMarks* keyboard_marks();

}  // namespace lessons

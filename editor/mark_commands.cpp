// SPDX-License-Identifier: GPL-2.0-or-later
// Every mark command works on the letter before the cursor: the cursor
// steps back onto it, its marks are taken off the screen (the letter is
// drawn again alone) and the new ones drawn, and the cursor steps on again.
#include "editor/mark_commands.h"
#include "display/display_codes.h"

#include <algorithm>

#include "display/kit.h"
#include "display/text_draw.h"
#include "editor/buffer_screen.h"
#include "editor/line_edit.h"

namespace editor {
namespace {

using namespace display_code;

constexpr uint8_t kMarksA[] = {kQamats, kPatah, kHatafPatah};
constexpr uint8_t kMarksE[] = {kSegol, kTsere, kHatafSegol};
constexpr uint8_t kMarksI[] = {kHiriq};
constexpr uint8_t kMarksO[] = {kHolam, kHatafQamats};
constexpr uint8_t kMarksU[] = {kQubuts};
constexpr uint8_t kMarksSheva[] = {kSheva};

// The letter a precomposed letter is made of (the letter itself otherwise).
uint8_t base_letter(uint8_t code) {
  switch (code) {
    case kLamedHolam:
      return kLamed;
    case kShinRightDot:
    case kShinLeftDot:
      return kShin;
    case kKaphSofitSheva:
    case kKaphSofitQamats:
      return kKaphSofit;
    default:
      return code;
  }
}

// Whether a letter stands before the cursor: nothing at column 0, and
// nothing after a digit, a space or punctuation, which carry no marks.
bool letter_before_cursor() {
  settle_cursor();
  return cursor_col > 0 && current_text_line().text[cursor_col - 1] >= kAleph;
}

// Pads the vowel row with "no mark" up to the cursor.
void pad_vowel_row() {
  doc::TextLine& line = current_text_line();
  while (line.vowel_length < cursor_col) line.vowels[line.vowel_length++] = doc::kNoMark;
  line.vowels[line.vowel_length] = 0;
}

// The letter under the cursor and its mark byte.
uint8_t letter_here() {
  return current_text_line().text[cursor_col];
}
uint8_t& mark_here() {
  return current_text_line().vowels[cursor_col];
}

void erase_marks(uint8_t letter) {
  hebrew::redraw_glyph_alone(cursor_x, cursor_y, letter);
}
void draw_marks(uint8_t letter, uint8_t byte) {
  hebrew::draw_vowel_marks(cursor_x, cursor_y, letter, byte);
}

// Puts another letter in place of the one under the cursor, without marks;
// the cursor stays on it.
void replace_letter(uint8_t code) {
  delete_char();
  insert_char(code, doc::kNoMark);
  cursor_back();
}

// Whether the line stays narrow enough with code in place of the letter
// under the cursor (a precomposed letter can be wider than its base).
bool fits_in_place_of(uint8_t code) {
  const doc::TextLine& line = current_text_line();
  return line.width - hebrew::glyph_width(letter_here()) + hebrew::glyph_width(code) <=
         max_line_width;
}

// Taking the marks off one letter clears only that letter's place. A mark
// wider than its letter reaches under the next letter to the left: erasing
// would then leave a piece of it, or cut a piece off the mark of the letter
// to the right. When such a mark is involved the whole row is drawn again.
class MarkedRow {
 public:
  // Notes the letter at column col of the current line and the one right of it.
  explicit MarkedRow(int col) {
    const doc::TextLine& line = current_text_line();
    note(line.text[col], line.vowels[col]);
    if (col > 0) note(line.text[col - 1], line.vowels[col - 1]);
  }
  void note(uint8_t letter, uint8_t byte) {
    if (hebrew::vowel_mark_reach(letter, byte) > hebrew::glyph_width(letter)) spills_ = true;
  }
  // Draws the row again if a mark reached beyond its letter.
  void finish() const {
    if (!spills_) return;
    const int top = row_top(cursor_row);
    clear_rect(0, top, kit::getmaxx(), top + line_height - 1);
    draw_line_on_row(current_line, cursor_row);
  }

 private:
  bool spills_ = false;
};

// The mark that follows e in the set: the first mark when e is none, a
// dagesh alone or a mark of another set; after the last one, none.
uint8_t next_mark(const VowelSet& set, uint8_t letter, uint8_t e) {
  int entries = static_cast<int>(set.marks.size()) + 1;  // "no mark" is entry 0
  if (set.last_for_gutturals && !is_guttural(letter)) --entries;
  const auto entry = [&](int k) {
    return k == 0 ? doc::kNoMark : set.marks[static_cast<size_t>(k - 1)];
  };
  if (e == doc::kNoMark || e == kDageshAlone) return entry(1);
  const uint8_t plain = static_cast<uint8_t>(e & ~kDageshBit);
  for (int k = 1; k <= static_cast<int>(set.marks.size()); ++k) {
    if (entry(k) == plain) return entry((k + 1) % entries);
  }
  return entry(1);
}

}  // namespace

const VowelSet kVowelSetA{kMarksA, true};
const VowelSet kVowelSetE{kMarksE, true};
const VowelSet kVowelSetI{kMarksI};
const VowelSet kVowelSetO{kMarksO};
const VowelSet kVowelSetU{kMarksU};
const VowelSet kVowelSetSheva{kMarksSheva};

bool is_guttural(uint8_t letter) {
  return letter == kAleph || letter == kHeh || letter == kChet || letter == kAyin ||
         letter == kRaish;
}

void set_vowel(const VowelSet& set) {
  if (!letter_before_cursor()) return;
  pad_vowel_row();
  CaretHidden caret;
  MarkedRow row(cursor_col - 1);
  cursor_back();
  const uint8_t was = letter_here();
  uint8_t e = mark_here();
  if (e != doc::kNoMark) erase_marks(was);

  // A precomposed letter is taken apart into its base and its mark.
  uint8_t letter = was;
  if (was == kLamedHolam) {
    letter = kLamed;
    e = e == kDageshAlone ? kHolam | kDageshBit : kHolam;
  } else if (was == kKaphSofitSheva || was == kKaphSofitQamats) {
    letter = kKaphSofit;
    e = was == kKaphSofitSheva ? kSheva : kQamats;
  }
  if (letter != was) replace_letter(letter);

  uint8_t f = next_mark(set, letter, e);
  // Only a letter that was its plain self when the key was pressed combines,
  // and only when the line has room for the wider precomposed form.
  uint8_t formed = letter;
  if (was == kLamed && f == kHolam) formed = kLamedHolam;
  if (was == kKaphSofit && f == kQamats) formed = kKaphSofitQamats;
  if (was == kKaphSofit && f == kSheva) formed = kKaphSofitSheva;
  if (formed != letter && fits_in_place_of(formed)) {
    letter = formed;
    replace_letter(letter);
    f = doc::kNoMark;
  }
  if (e != doc::kNoMark && (e & kDageshBit)) f = f == doc::kNoMark ? kDageshAlone : f | kDageshBit;

  if (f != doc::kNoMark) draw_marks(letter, f);
  mark_here() = f;
  row.note(letter, f);
  row.finish();
  cursor_forward();
}

void toggle_dagesh() {
  if (!letter_before_cursor()) return;
  pad_vowel_row();
  CaretHidden caret;
  MarkedRow row(cursor_col - 1);
  cursor_back();
  const uint8_t letter = letter_here();
  uint8_t d = mark_here();
  if (d != doc::kNoMark && (d & kDageshBit)) {
    erase_marks(letter);
    d = d == kDageshAlone ? doc::kNoMark : static_cast<uint8_t>(d & ~kDageshBit);
  } else {
    d = d == doc::kNoMark ? kDageshAlone : static_cast<uint8_t>(d | kDageshBit);
  }
  if (d != doc::kNoMark) draw_marks(letter, d);
  mark_here() = d;
  row.finish();
  cursor_forward();
}

void toggle_shin_dot() {
  if (!letter_before_cursor()) return;
  const uint8_t was = current_text_line().text[cursor_col - 1];
  if (was != kShin && was != kShinRightDot && was != kShinLeftDot) return;
  pad_vowel_row();
  CaretHidden caret;
  MarkedRow row(cursor_col - 1);
  cursor_back();
  const uint8_t d = mark_here();
  const uint8_t dotted = was == kShinRightDot ? kShinLeftDot : kShinRightDot;
  delete_char();
  insert_char(dotted, doc::kNoMark);
  if (d != doc::kNoMark) {
    cursor_back();
    draw_marks(dotted, d);
    mark_here() = d;
    cursor_forward();
  }
  row.finish();
}

void remove_mark() {
  if (!letter_before_cursor()) return;
  if (current_text_line().vowel_length < cursor_col) return;
  CaretHidden caret;
  MarkedRow row(cursor_col - 1);
  cursor_back();
  const uint8_t letter = letter_here();
  const uint8_t base = base_letter(letter);
  if (base != letter) {
    // The base letter comes without any mark, the dagesh included.
    delete_char();
    insert_char(base, doc::kNoMark);
  } else {
    if (mark_here() != doc::kNoMark) {
      erase_marks(letter);
      mark_here() = doc::kNoMark;
    }
    cursor_forward();
  }
  row.finish();
}

}  // namespace editor

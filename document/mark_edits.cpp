// SPDX-License-Identifier: GPL-2.0-or-later
// Every mark command works on the letter before the cursor: the cursor
// steps back onto it, its marks change, and the cursor steps on again. Each
// press of a set's key moves the letter's mark on: none, the first, the
// second, ..., none again; a key of another set starts at its first. Shin
// takes the right dot; the right and the left dot then alternate. Taking
// the marks off makes a precomposed letter its base. A key that names its
// mark puts that mark on, in place of the letter's vowel or dot, and takes
// it off again when the letter has it already.
#include "document/mark_edits.h"

#include "display/display_codes.h"
#include "display/mark_keys.h"
#include "display/screen_font.h"
#include "display/text_draw.h"
#include "document/document.h"
#include "document/line_edit.h"

namespace doc {
namespace {

using namespace display_code;

constexpr uint8_t kMarksA[] = {kQamats, kPatah, kHatafPatah};
constexpr uint8_t kMarksE[] = {kSegol, kTsere, kHatafSegol};
constexpr uint8_t kMarksI[] = {kHiriq};
constexpr uint8_t kMarksO[] = {kHolam, kHatafQamats};
constexpr uint8_t kMarksU[] = {kQubuts};
constexpr uint8_t kMarksSheva[] = {kSheva};

// The mark that follows e in the set: the first mark when e is none, a
// dagesh alone or a mark of another set; after the last one, none.
uint8_t next_mark(const VowelSet& set, uint8_t letter, uint8_t e) {
  int entries = static_cast<int>(set.marks.size()) + 1;  // "no mark" is entry 0
  if (set.last_for_gutturals && !is_guttural(letter)) --entries;
  const auto entry = [&](int k) {
    return k == 0 ? kNoMark : set.marks[static_cast<size_t>(k - 1)];
  };
  if (e == kNoMark || e == kDageshAlone) return entry(1);
  const uint8_t plain = static_cast<uint8_t>(e & ~kDageshBit);
  for (int k = 1; k <= static_cast<int>(set.marks.size()); ++k) {
    if (entry(k) == plain) return entry((k + 1) % entries);
  }
  return entry(1);
}

// The steps of the mark commands, on one edit.
class MarkEdit {
 public:
  explicit MarkEdit(LineEdit& edit) : edit_(edit) {}

  // Whether a letter stands before the cursor: nothing at column 0, and
  // nothing after a digit, a space or punctuation, which carry no marks.
  bool letter_before_cursor() {
    edit_.settle();
    const int col = edit_.cursor().col;
    return col > 0 && edit_.here().text[col - 1] >= kAleph;
  }
  uint8_t letter_before() { return edit_.here().text[edit_.cursor().col - 1]; }
  // The vowel row ends before the cursor: no mark to take off.
  bool vowel_row_short() { return edit_.here().vowel_length < edit_.cursor().col; }
  // Pads the vowel row with "no mark" up to the cursor.
  void pad_vowel_row() {
    TextLine& line = edit_.here();
    while (line.vowel_length < edit_.cursor().col) line.vowels[line.vowel_length++] = kNoMark;
    line.vowels[line.vowel_length] = 0;
  }
  // The letter under the cursor and its mark byte.
  uint8_t letter_here() { return edit_.here().text[edit_.cursor().col]; }
  uint8_t mark_here() { return edit_.here().vowels[edit_.cursor().col]; }
  void set_mark_here(uint8_t byte) {
    edit_.here().vowels[edit_.cursor().col] = byte;
    touched();
  }
  // Puts another letter in place of the one under the cursor, without
  // marks; the cursor stays on it.
  void replace_letter(uint8_t code) {
    delete_then_insert(code);
    edit_.back();
  }
  void delete_then_insert(uint8_t code) {
    TextLine unused;
    edit_.delete_char(unused);
    edit_.insert_char(code, kNoMark);
  }
  // Whether the line stays narrow enough with code in place of the letter
  // under the cursor (a precomposed letter can be wider than its base).
  bool fits_in_place_of(uint8_t code) {
    const TextLine& line = edit_.here();
    return line.width - hebrew::glyph_width(letter_here()) + hebrew::glyph_width(code) <=
           kMaxLineWidth;
  }
  void back() { edit_.back(); }
  void forward() { edit_.forward(); }
  void touched() { edit_.mark_changed(); }

 private:
  LineEdit& edit_;
};

// A mark command: nothing unless a letter stands before the cursor.
template <typename Command>
Change on_letter_before_cursor(Document& document, Cursor& cursor, Command command) {
  Change change;
  LineEdit edit(document, cursor, change);
  MarkEdit m(edit);
  if (m.letter_before_cursor()) command(m);
  return change;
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

namespace {

// Changes the vowel of the letter before the cursor to the one next_vowel
// chooses from the letter and its vowel-row byte: a precomposed letter is
// taken apart first, and a plain one formed where the new vowel makes one.
// The dagesh stays as it was.
template <typename NextVowel>
void change_vowel(MarkEdit& m, NextVowel next_vowel) {
  m.pad_vowel_row();
  m.touched();
  m.back();
  const uint8_t was = m.letter_here();
  uint8_t e = m.mark_here();

  // A precomposed letter is taken apart into its base and its mark.
  uint8_t letter = was;
  if (was == kLamedHolam) {
    letter = kLamed;
    e = e == kDageshAlone ? kHolam | kDageshBit : kHolam;
  } else if (was == kKaphSofitSheva || was == kKaphSofitQamats) {
    letter = kKaphSofit;
    e = was == kKaphSofitSheva ? kSheva : kQamats;
  }
  if (letter != was) m.replace_letter(letter);

  uint8_t f = next_vowel(letter, e);
  // Only a letter that was its plain self when the key was pressed combines,
  // and only when the line has room for the wider precomposed form.
  uint8_t formed = letter;
  if (was == kLamed && f == kHolam) formed = kLamedHolam;
  if (was == kKaphSofit && f == kQamats) formed = kKaphSofitQamats;
  if (was == kKaphSofit && f == kSheva) formed = kKaphSofitSheva;
  if (formed != letter && m.fits_in_place_of(formed)) {
    letter = formed;
    m.replace_letter(letter);
    f = kNoMark;
  }
  if (e != kNoMark && (e & kDageshBit)) f = f == kNoMark ? kDageshAlone : f | kDageshBit;
  m.set_mark_here(f);
  m.forward();
}

void flip_dagesh(MarkEdit& m) {
  m.pad_vowel_row();
  m.back();
  uint8_t d = m.mark_here();
  if (d != kNoMark && (d & kDageshBit)) {
    d = d == kDageshAlone ? kNoMark : static_cast<uint8_t>(d & ~kDageshBit);
  } else {
    d = d == kNoMark ? kDageshAlone : static_cast<uint8_t>(d | kDageshBit);
  }
  m.set_mark_here(d);
  m.forward();
}

bool is_shin(uint8_t letter) {
  return letter == kShin || letter == kShinRightDot || letter == kShinLeftDot;
}

// Puts a Shin of the form given (plain or dotted) in place of the Shin
// before the cursor, with the vowel row's byte it had.
void reform_shin(MarkEdit& m, uint8_t shin) {
  m.pad_vowel_row();
  m.touched();
  m.back();
  const uint8_t d = m.mark_here();
  m.delete_then_insert(shin);
  if (d != kNoMark) {
    m.back();
    m.set_mark_here(d);
    m.forward();
  }
}

// Whether the letter before the cursor can take the mark a named key puts
// on it: the dots only Shin, the dagesh the letters whose glyph draws one.
bool takes_mark(uint8_t letter, uint8_t mark) {
  switch (mark) {
    case keymap::kShinDotMark:
    case keymap::kSinDotMark:
      return is_shin(letter);
    case keymap::kDageshMark:
      return hebrew::takes_dagesh(base_letter_of(letter));
    default:
      return true;
  }
}

}  // namespace

Change Document::set_vowel(Cursor& cursor, const VowelSet& set) {
  return on_letter_before_cursor(*this, cursor, [&](MarkEdit& m) {
    change_vowel(m, [&](uint8_t letter, uint8_t e) { return next_mark(set, letter, e); });
  });
}

Change Document::toggle_dagesh(Cursor& cursor) {
  return on_letter_before_cursor(*this, cursor, flip_dagesh);
}

Change Document::toggle_shin_dot(Cursor& cursor) {
  return on_letter_before_cursor(*this, cursor, [&](MarkEdit& m) {
    const uint8_t was = m.letter_before();
    if (!is_shin(was)) return;
    reform_shin(m, was == kShinRightDot ? kShinLeftDot : kShinRightDot);
  });
}

Change Document::put_mark(Cursor& cursor, uint8_t mark) {
  Change change;
  LineEdit edit(*this, cursor, change);
  MarkEdit m(edit);
  if (!m.letter_before_cursor() || !takes_mark(m.letter_before(), mark)) {
    edit.refuse(Refusal::kNoMarkHere);
  } else if (mark == keymap::kDageshMark) {
    flip_dagesh(m);
  } else if (mark == keymap::kShinDotMark || mark == keymap::kSinDotMark) {
    const uint8_t dotted = mark == keymap::kShinDotMark ? kShinRightDot : kShinLeftDot;
    reform_shin(m, m.letter_before() == dotted ? kShin : dotted);
  } else {
    change_vowel(m, [mark](uint8_t, uint8_t e) {
      return static_cast<uint8_t>(e & ~kDageshBit) == mark ? kNoMark : mark;
    });
  }
  return change;
}

Change Document::remove_mark(Cursor& cursor) {
  return on_letter_before_cursor(*this, cursor, [&](MarkEdit& m) {
    if (m.vowel_row_short()) return;
    m.back();
    const uint8_t letter = m.letter_here();
    const uint8_t base = base_letter_of(letter);
    if (base != letter) {
      // The base letter comes without any mark, the dagesh included.
      m.delete_then_insert(base);
    } else {
      if (m.mark_here() != kNoMark) m.set_mark_here(kNoMark);
      m.forward();
    }
  });
}

}  // namespace doc

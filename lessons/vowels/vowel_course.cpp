// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/vowels/vowel_course.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "display/display_codes.h"
#include "display/kit.h"
#include "display/mark_keys.h"
#include "display/mark_sign.h"
#include "display/text_draw.h"
#include "lessons/keyboard/keyboard_marks.h"
#include "lessons/lesson_runner.h"
#include "lessons/lesson_screen.h"
#include "lessons/lesson_text.h"
#include "lessons/practice_record.h"
#include "lessons/typing_drill.h"
#include "lessons/vowels/pointed_drill.h"
#include "lessons/vowels/vowel_groups.h"
#include "lessons/vowels/vowel_words.h"

namespace lessons {
namespace {

using namespace display_code;

// Lines of characters and spaces, which fit the screen at text scale 1.
constexpr int kSyllableLineLength = 16;
constexpr int kWordLineLength = 18;
constexpr int kWordLines = 3;

// A mark of a group with the words that say how it looks and its key.
struct MarkLine {
  uint8_t mark;
  const char* text;
};

// A group's explanation: what its marks sound like, a line for each mark,
// notes, and an example of the keys that type a word.
struct GroupText {
  std::vector<const char*> heading;
  std::vector<MarkLine> marks;
  std::vector<const char*> notes;
  PointedText example;
  const char* example_keys;
};

const GroupText& group_text(int group) {
  static const GroupText kTexts[kVowelGroups] = {
      {{"Qamats and patah both sound \"a\". Each is typed after its", "letter:"},
       {{kQamats, "Qamats, a small T under the letter:  AltGr + E"},
        {kPatah, "Patah, a bar under the letter:  AltGr + P"}},
       {},
       {"\x8E\x84", "\x9C "},
       "press N, then AltGr + E, then V."},
      {{"Segol and tsere both sound \"e\":"},
       {{kSegol, "Segol, three dots under the letter:  AltGr + X"},
        {kTsere, "Tsere, two dots side by side:  AltGr + M"}},
       {},
       {"\x89\x8C\x83", "\xA2\xA2 "},
       "press H, AltGr + X, K, AltGr + X, S."},
      {{"Hiriq sounds \"i\", holam \"o\", qubuts and shuruk \"u\":"},
       {{kHiriq, "Hiriq, a dot under the letter:  AltGr + J"},
        {kHolam, "Holam, a dot over its left corner:  AltGr + U"},
        {kQubuts, "Qubuts, three slanting dots:  AltGr + \\ (backslash)"},
        {keymap::kDageshMark, "Shuruk, a Vav with a dot in it:  Vav, then AltGr + S"}},
       {"Holam often stands on a Vav: the Vav (U), then AltGr + U.",
        "The backslash key is above Enter on most keyboards; the", "picture shows it left of Z."},
       {"\x84\x85\x80", " \x01 "},
       "press V, U, AltGr + S, T."},
      {{"Sheva is a short vowel or none; a hataf is a sheva joined",
        "to a vowel, mostly under Aleph, Heh, Chet and Ayin:"},
       {{kSheva, "Sheva, two dots one over the other:  AltGr + A"},
        {kHatafPatah, "Hataf patah:  AltGr + ]"},
        {kHatafSegol, "Hataf segol:  AltGr + C"},
        {kHatafQamats, "Hataf qamats:  AltGr + R"}},
       {},
       {"\x80\x90\x89", "\xAE\xA6 "},
       "press T, AltGr + ], B, AltGr + J, H."},
      {{"The dagesh is the dot inside a letter; in Bet, Kaph and",
        "Pe it changes the sound (b, k and p for v, kh and f):"},
       {{keymap::kDageshMark, "Dagesh:  AltGr + S, the key that makes shuruk too"}},
       {"A letter with a dagesh and a vowel takes both, in either",
        "order: the dagesh first or the vowel first, both are right."},
       {"\x81", "\x9F"},
       "press C, then AltGr + S and AltGr + P, in either order."},
      {{"Shin with a dot over its right arm sounds \"sh\", with a",
        "dot over its left arm \"s\" (Sin):"},
       {{keymap::kShinDotMark, "Shin dot:  AltGr + W"},
        {keymap::kSinDotMark, "Sin dot:  AltGr + Q"}},
       {"Type Shin (A), then its dot and its other marks in any", "order."},
       {"\xB5\x8C\x85\x8D", "\x9C \xA8 "},
       "press A, AltGr + W, AltGr + E, K, U, AltGr + U, O."},
  };
  return kTexts[std::clamp(group, 1, kVowelGroups) - 1];
}

// Writes lines one line height apart from y; returns the y under them.
int write_lines(int y, const std::vector<const char*>& lines) {
  for (const char* line : lines) {
    kit::outtextxy(0, y, line);
    y += lesson_screen.line_height;
  }
  return y;
}

// The continue prompt two line heights under y.
void prompt_under(int y) {
  show_continue_prompt(y + lesson_screen.line_height);
}

int next_screen() {
  const int y = lesson_screen.big_line_height;
  begin_text_screen(y);
  return y;
}

void introduce_the_marks() {
  int y = write_lines(next_screen(), {"Hebrew is mostly written without vowel marks (niqqud),",
                                      "but children's books, poetry, prayer books and every",
                                      "text that must be read without doubt carry them.", "",
                                      "Today's keyboards type them as the Israeli standard",
                                      "sets: first the letter, then each of its marks with",
                                      "AltGr (the right Alt key) held down and the mark's key."});
  prompt_under(y);
  y = write_lines(next_screen(), {"Hold AltGr now and look at the keyboard: each key shows",
                                  "the mark it types, over a dotted circle that stands for",
                                  "the letter. Let go, and the letters come back.", "",
                                  "The editor of this program takes the same keys."});
  prompt_under(y);
}

// A line of a mark: its sign, then the words, level with the sign's circle
// (ten font units under the pen).
void write_mark_line(int y, const MarkLine& line) {
  const int line_height = lesson_screen.line_height;
  const int sign_right = 12 + hebrew::mark_sign_width();
  kit::moveto(sign_right, y + line_height / 2 - (10 << hebrew::text_scale()));
  hebrew::draw_mark_sign(line.mark);
  kit::outtextxy(sign_right + 16, y, line.text);
}

// The marks two to a screen, their signs as large as the screen allows.
void show_the_marks(const GroupText& text) {
  const size_t per_screen = 2;
  for (size_t first = 0; first < text.marks.size(); first += per_screen) {
    int y = next_screen();
    if (first == 0) y = write_lines(y, text.heading);
    hebrew::set_text_scale(kit::ega_mode() ? 0 : 1);
    const int row = hebrew::text_height() + 4;
    y += lesson_screen.line_height;
    for (size_t i = first; i < std::min(text.marks.size(), first + per_screen); ++i) {
      write_mark_line(y + row / 2 - lesson_screen.line_height, text.marks[i]);
      y += row;
    }
    hebrew::set_text_scale(0);
    prompt_under(y - lesson_screen.line_height);
  }
}

void explain_the_group(int group) {
  const GroupText& text = group_text(group);
  show_the_marks(text);
  if (!text.notes.empty()) prompt_under(write_lines(next_screen(), text.notes));
  // "To type WORD press ...", the word pointed at text scale 1, standing
  // taller than the words around it.
  const int line_height = lesson_screen.line_height;
  int y = next_screen() + line_height;
  const int space = kit::textwidth(" ");
  kit::outtextxy(0, y, "To type");
  hebrew::set_text_scale(1);
  const char* word = text.example.text.c_str();
  const int word_right = kit::textwidth("To type") + 2 * space + hebrew::key_text_width(word);
  // The letters' middle, ten font units under the pen, level with the words.
  const int word_top = y + line_height / 2 - 20;
  hebrew::draw_key_text_at(word_right, word_top, word);
  kit::moveto(word_right, word_top);
  hebrew::draw_key_vowel_row(word, text.example.vowels.c_str());
  hebrew::set_text_scale(0);
  kit::outtextxy(word_right + 2 * space, y, text.example_keys);
  y += 4 * line_height;
  y = write_lines(y, {"Hold AltGr: the keys of these marks light up on the", "keyboard."});
  prompt_under(y);
}

void explain_the_drill() {
  const int y = write_lines(
      next_screen(), {"Now type them: lines of syllables first, then lines of",
                      "words. Type each letter, then its marks.", "",
                      "A wrong key sounds a low tone and is counted, and the",
                      "drill goes on; Back Space takes you back to type a letter",
                      "again. After five seconds without a key, the key to press",
                      "blinks on the keyboard.", "", "When you want to stop typing, press <Esc>."});
  prompt_under(y);
}

void run_group(int group) {
  show_lesson_title(vowel_group(group).title);
  measure_lesson_lines();
  kit::setcolor(kLessonTextColor);
  KeyboardMarks* marks = keyboard_marks();
  const std::string keys = keys_of_group(group);
  if (marks) {
    marks->set_lit_keys(keys);
  }
  if (group == 1) introduce_the_marks();
  explain_the_group(group);
  explain_the_drill();

  const VowelGroup& g = vowel_group(group);
  drill_pointed_line(g.first_text, g.first_vowels);
  const PointedText syllables = syllable_line(group, kSyllableLineLength);
  drill_pointed_line(syllables.text, syllables.vowels);
  const std::vector<PointedText> words = words_of_group(group);
  for (int i = 0; i < kWordLines && !words.empty(); ++i) {
    const PointedText line = word_line(words, kWordLineLength);
    if (!line.text.empty()) drill_pointed_line(line.text, line.vowels);
  }
  const int y = write_lines(next_screen(), {"That was the last line of this group. Well done!"});
  prompt_under(y);
}

}  // namespace

void run_vowel_marks_group(int group) {
  group = std::clamp(group, 1, kVowelGroups);
  const DrillActivity vowel_marks(Activity::kVowelMarks);
  run_lesson_body([group] { run_group(group); }, kEscGoesBack);
}

}  // namespace lessons

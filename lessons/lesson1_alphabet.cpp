// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/lesson1_alphabet.h"

#include <algorithm>
#include <optional>

#include "display/kit.h"
#include "display/text_draw.h"
#include "lessons/alphabet_table.h"
#include "lessons/lesson_random.h"
#include "lessons/lesson_screen.h"
#include "lessons/lesson_text.h"
#include "lessons/practice_record.h"
#include "lessons/typing_drill.h"
#include "toolkit/key_input.h"

namespace lessons {
namespace {

constexpr int kRandomLetters = 100;
constexpr int kRandomPassWaitMs = 30000;
constexpr int kClosingWaitMs = 20000;
// The letters typed go into the practice record in lines of this many; the
// letters of a line left with Esc are not kept, as with a drill line.
constexpr int kLettersPerRecordedLine = 10;

// The skip prompt; characters 26 and 27 are the right and left arrows of the
// kit's default font.
constexpr char kSkipPrompt[] =
    "Press any key to continue (or press \x1a or \x1b to skip to next part)";

bool is_arrow(const toolkit::Key& key) {
  return key.is_extended(toolkit::kLeft) || key.is_extended(toolkit::kRight);
}

// Writes lines one line step apart from y on; returns the y of the last one.
int write_lines(int y, const char* const* lines, int count) {
  for (int i = 0; i < count; ++i, y += lesson_screen.line_step) kit::outtextxy(0, y, lines[i]);
  return y - lesson_screen.line_step;
}

// The skip prompt two line steps under the last line, in grey and the
// default font, which the letter screens keep.
void show_skip_prompt(int last_line_y) {
  kit::setcolor(kLessonGreyColor);
  kit::settextstyle(kit::kDefaultFont, 0, 0);
  kit::outtextxy(0, last_line_y + 2 * lesson_screen.line_step, kSkipPrompt);
  kit::setcolor(kLessonTextColor);
}

void measure_layout() {
  LessonScreen& screen = lesson_screen;
  hebrew::set_text_scale(2);
  hebrew::set_text_colors(kLessonTextColor, 0);
  screen.big_line_height = hebrew::text_height();
  if (kit::ega_mode()) screen.big_line_height = (4 * screen.big_line_height + 2) / 5;
  screen.line_height = kit::textheight("A");
  screen.line_step = screen.line_height * 6 / 5;
}

void show_title() {
  kit::settextstyle(kit::kTriplexFont, 0, 4);
  kit::settextjustify(kit::kCenterText, kit::kTopText);
  kit::outtextxy(lesson_screen.maxx / 2, 0, "Lesson 1 - The Hebrew Aleph Bet");
  select_small_font();
  kit::settextjustify(kit::kLeftText, kit::kTopText);
}

// "For example,   is NOT on the "B" key." with the letter Bet between two
// apostrophes in the gap, at the normal size.
void write_example_line(int y) {
  hebrew::set_text_scale(0);
  write_line_with_hebrew(y, {"For example,", "wcw", "is NOT on the \"B\" key."});
  hebrew::set_text_scale(2);
}

void show_introduction() {
  static const char* const kLines[] = {
      "For a brief introduction to the Hebrew Aleph Bet,",
      "let's start by typing the Hebrew letters in their",
      "alphabetic order. Note that the layout of the",
      "Hebrew keyboard is NOT based on the English",
      "keyboard layout, but rather on the frequency of",
      "Hebrew letter combinations.",
  };
  const int last =
      write_lines(lesson_screen.big_line_height / 2, kLines, 6) + lesson_screen.line_step;
  write_example_line(last);
  kit::setcolor(kLessonGreyColor);
  kit::settextstyle(kit::kDefaultFont, 0, 0);
  kit::outtextxy(0, last + 2 * lesson_screen.line_step, "Press any key to continue");
  kit::setcolor(kLessonTextColor);
  select_small_font();
  toolkit::pause_for_key(-1);
}

// Returns true when the learner skips the alphabetical pass.
bool ask_before_alphabetical_pass() {
  clear_lesson_area(lesson_screen.big_line_height / 2);
  static const char* const kLines[] = {
      "When a Hebrew letter appears on the right,",
      "press the corresponding key (it will blink).",
      "Ready?",
  };
  show_skip_prompt(write_lines(lesson_screen.big_line_height, kLines, 3));
  return is_arrow(toolkit::get_key());
}

// Returns true when the learner skips the random pass, which also ends the
// lesson. Half a minute without a key starts the pass.
bool ask_before_random_pass() {
  clear_lesson_area(lesson_screen.big_line_height);
  select_small_font();
  static const char* const kLines[] = {
      "Now the letters will appear in random order.",
      "When you have practiced enough,",
      "press <Esc> to return to the main menu.",
      "Ready?",
  };
  show_skip_prompt(write_lines(lesson_screen.big_line_height, kLines, 4));
  const std::optional<toolkit::Key> key = toolkit::wait_key_timed(kRandomPassWaitMs);
  return key && is_arrow(*key);
}

void show_closing() {
  clear_lesson_area(lesson_screen.big_line_height);
  select_small_font();
  static const char* const kLines[] = {
      "You have just finished typing 100 Hebrew letters.",
      "Keep up the good work!!",
  };
  const int last = write_lines(lesson_screen.big_line_height, kLines, 2);
  show_continue_prompt(last + 2 * lesson_screen.line_step, kClosingWaitMs);
}

// Shows count letters, the nth of them alphabet row index_of(n), each in
// turn until its key is typed.
template <typename IndexOf>
void show_recorded_letters(int count, IndexOf index_of) {
  for (int first = 0; first < count; first += kLettersPerRecordedLine) {
    LineRecording line(Activity::kLesson1);
    const int end = std::min(count, first + kLettersPerRecordedLine);
    for (int n = first; n < end; ++n)
      show_letter(lesson_screen.big_line_height, index_of(n), &line);
    line.finish();
  }
}

}  // namespace

void run_alphabet_lesson() {
  show_title();
  measure_layout();
  show_introduction();
  const bool skip_alphabet = ask_before_alphabetical_pass();
  clear_lesson_area(lesson_screen.big_line_height);
  if (!skip_alphabet) show_recorded_letters(kAlphabetLetters, [](int n) { return n; });
  if (ask_before_random_pass()) return;
  clear_lesson_area(lesson_screen.big_line_height);
  show_recorded_letters(kRandomLetters, [](int) { return random_index(kAlphabetLetters); });
  show_closing();
}

}  // namespace lessons

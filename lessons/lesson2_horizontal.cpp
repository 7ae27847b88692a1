// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/lesson2_horizontal.h"

#include <string>

#include "display/kit.h"
#include "display/text_draw.h"
#include "lessons/alphabet_table.h"
#include "lessons/keyboard/on_screen_keyboard.h"
#include "lessons/lesson_random.h"
#include "lessons/lesson_screen.h"
#include "lessons/lesson_text.h"
#include "lessons/random_lines.h"
#include "lessons/typing_drill.h"
#include "toolkit/key_input.h"

namespace lessons {
namespace {

// Runs the lesson as a fixed sequence: explanation screens, picture of the hands, one line per
// hand, phrases, then random words. Texts go up through show_text_screen or begin_text_screen, and
// typing goes through drill_line. They place themselves by the shared lesson_screen, so
// run_horizontal_lesson has it measured before the first text. No step returns a status; Esc
// leaves from anywhere by the EscUnwind exception that run_lesson_body catches.
constexpr char kLeftDrill[] = "asdfg asdfg asdfg gfdsa gfdsa gfdsa";
constexpr char kRightDrill[] = ";lkjh ;lkjh ;lkjh hjkl; hjkl; hjkl;";
// The hands text moves on by itself after three seconds, or sooner on a key, so that the key
// groups follow it.
constexpr int kHandsPauseMs = 3000;
constexpr int kRandomLines = 200;

void explain_home_keys() {
  static const char* const kLines[] = {
      "In this lesson we are going to use both hands",
      "in their home positions only. The home positions",
      "are the 10 keys in the middle row. For clarity,",
      "let's erase the Hebrew letters from all",
      "the other keys:",
  };
  // The array reaches show_text_screen as a bare pointer, so the count has to be kept equal to the
  // number of lines by hand.
  show_text_screen(kLines, 5);
  // Comes after the prompt, so the letters vanish only once the learner has read the announcement.
  hide_all_but_home_letters();
}

void show_hands() {
  static const char* const kLines[] = {
      "The five keys on the left are typed using the",
      "left hand, and",
      "the five keys on the right are typed using the",
      "right hand.",
  };
  show_text_screen(kLines, 4, kHandsPauseMs);
  show_key_groups("asdfg", "Left hand", "hjkl;", "Right hand");
}

// The lines with the letters of the keys in their gaps.
void show_rest_position() {
  const LessonScreen& screen = lesson_screen;
  begin_text_screen(screen.big_line_height);
  const int y = screen.big_line_height, line = screen.line_height;
  kit::outtextxy(0, y, "In the rest position,");
  // Pieces are taken in turn as English and as key strings, so "a" is drawn as the Hebrew letter
  // of that key, not as a Latin a.
  write_line_with_hebrew(y + line, {"the left little finger rests on the", "a", "key"});
  write_line_with_hebrew(y + 2 * line, {"and the left index finger rests on the", "f", "key."});
  // Skipping from 2 to 4 line heights leaves an empty line between the left hand's sentence and
  // the right hand's.
  write_line_with_hebrew(y + 4 * line,
                         {"similarly, the right little finger rests on the", ";", "key"});
  write_line_with_hebrew(y + 5 * line, {"and the right index finger rests on the", "j", "key."});
  show_continue_prompt(y + 7 * line);
}

void show_index_fingers() {
  const LessonScreen& screen = lesson_screen;
  begin_text_screen(screen.big_line_height);
  const int y = screen.big_line_height, line = screen.line_height;
  kit::outtextxy(0, y, "The index fingers are also used for the");
  // The alternation starts with English, and g and h stand second and fourth, which is what makes
  // them Hebrew. Dropping the first piece would swap the roles of all the others.
  write_line_with_hebrew(y + line, {"", "g", "and", "h", "keys, so that each index finger"});
  kit::outtextxy(0, y + 2 * line, "is responsible for two keys:");
  show_continue_prompt(y + 4 * line, 0);
  show_key_groups("fg", "Left index finger", "hj", "Right index finger");
}

void drill_hands() {
  static const char* const kLeft[] = {
      "Let's give the left hand some practice.",
      "Type the letter which is pointed to by the cursor.",
      "The space key is pressed using the thumb, of course.",
      "Ready?",
  };
  show_text_screen(kLeft, 4);
  drill_line(kLeftDrill, "");
  static const char* const kRight[] = {"And now the right hand.", "Ready?"};
  show_text_screen(kRight, 2);
  drill_line(kRightDrill, "");
}

// The phrases, then the question whether to type all of them again.
void drill_phrases() {
  static const char* const kLines[] = {
      "We are going to try some short phrases now.",
      "If you make a typing mistake,",
      "you can go back with the Back Space key",
      "and retype that letter.",
  };
  show_text_screen(kLines, 4);
  uint8_t answer = 0;
  // The phrases run once before the question is asked. Within a round drill_line may also repeat a
  // single phrase after too many errors.
  do {
    for (const Phrase& phrase : lesson2_phrases) drill_line(phrase.text, phrase.vowel_row);
    clear_lesson_area(lesson_screen.big_line_height);
    kit::outtextxy(0, lesson_screen.big_line_height,
                   "Would you like to repeat these phrases? (Y/N) ");
    // Only y or Y starts another round; any other key goes on to the random words.
    answer = toolkit::get_key().character;
  } while (answer == 'y' || answer == 'Y');
}

void drill_random_words() {
  static const char* const kLines[] = {
      "In the last part of this lesson you will practice",
      "typing random combinations of the home keys",
      "(horizontal combinations).",
      "When you want to stop typing, press <Esc>",
      "to return to the main menu.",
      "Ready?",
  };
  show_text_screen(kLines, 6);
  for (int i = 0; i < kRandomLines; ++i) {
    // next_random gives 0 to 32767, so n is 20 to 39: 16384 * 20 / 32768 = 10 makes 30, and 32767
    // gives 19 and makes 39. Multiplying first matters, since 16384 / 32768 alone is 0 in
    // integers.
    const int n = 20 + next_random() * 20 / 32768;
    const std::string line = make_random_words(n, kHomeKeys);
    // The string is a named local because drill_line reads the same pointer again on each repeat.
    drill_line(line.c_str(), "");
  }
}

}  // namespace

void hide_all_but_home_letters() {
  // The table has no count here; an entry whose key is 0 ends it.
  for (const LetterEntry* letter = alphabet_table; letter->key != 0; ++letter) {
    if (!is_home_key(letter->key)) hide_key_letter(static_cast<uint8_t>(letter->key));
  }
  // The keys that type punctuation in Hebrew.
  for (const char key : {'\'', '/', 'w', 'q'}) hide_key_letter(static_cast<uint8_t>(key));
}

void run_horizontal_lesson() {
  show_lesson_title("Lesson 2 - Horizontal Combinations");
  // Must follow the title, which leaves the small font selected: the line height is measured in
  // the font current at this point.
  measure_lesson_lines();
  explain_home_keys();
  show_hands();
  show_rest_position();
  show_index_fingers();
  drill_hands();
  drill_phrases();
  drill_random_words();
}

}  // namespace lessons

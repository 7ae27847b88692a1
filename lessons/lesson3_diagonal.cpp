// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/lesson3_diagonal.h"

#include <iterator>
#include <string>

#include "display/kit.h"
#include "display/text_draw.h"
#include "lessons/lesson_screen.h"
#include "lessons/lesson_text.h"
#include "lessons/random_lines.h"
#include "lessons/typing_drill.h"

namespace lessons {
namespace {

// Works through a table of finger blocks: each shows its keys for both hands, then has one fixed
// line typed per hand. A closing screen and random column lines follow. The fixed lines call
// type_line directly, while the random ones go through drill_line with its result and repeat.
// Positions derive from lesson_screen, measured at the start, and Esc unwinds out of the lesson to
// run_lesson_body.
constexpr int kIntroductionPauseMs = 8000;
constexpr int kRandomLines = 200;

// The keys one finger serves on each hand, and what each hand types.
struct FingerBlock {
  // The rows of kFingerBlocks fill these members by position, and all are strings, so a changed
  // order here would compile and silently mix up keys, labels and drills.
  const char* left_keys;
  const char* left_label;
  const char* right_keys;
  const char* right_label;
  const char* left_heading;
  // A group returns to the home key between the outer keys of its column: "aqaz" is a, up to q,
  // back to a, down to z.
  const char* left_drill;
  const char* right_heading;
  const char* right_drill;
};

// Row order is teaching order, and the first row is also the one that the text of
// introduce_columns speaks of.
constexpr FingerBlock kFingerBlocks[] = {
    {"qaz", "Left little finger", "p;/", "Right little finger",
     "Type with the left little finger:", "aqaz aqaz aqaz aqaz aqaz aqaz aqaz aqaz",
     "Type with the right little finger:", ";p;/ ;p;/ ;p;/ ;p;/ ;p;/ ;p;/ ;p;/ ;p;/"},
    {"wsx", "Left fourth finger", "ol.", "Right fourth finger",
     "Type with the left fourth finger:", "swsx swsx swsx swsx swsx swsx swsx swsx",
     "Type with the right fourth finger:", "lol. lol. lol. lol. lol. lol. lol. lol."},
    {"edc", "Left third finger", "ik,", "Right third finger",
     "Type with the left third finger:", "dedc dedc dedc dedc dedc dedc dedc dedc",
     "Type with the right third finger:", "kik, kik, kik, kik, kik, kik, kik, kik,"},
    {"rfvtgb", "Left index finger", "ujmyhn", "Right index finger",
     "Type with the left index finger:", "frfv frfv frfv frfv gtgb gtgb gtgb gtgb frfv gtgb",
     "Type with the right index finger:", "jujm jujm jujm jujm hyhn hyhn hyhn hyhn jujm hyhn"},
};
// Counted from 0, the row with "rfvtgb" and "ujmyhn". It has to follow that row if the table is
// reordered.
constexpr int kIndexBlock = 3;

// "Bon Appetit!" in Hebrew: Bet, Tav, Aleph, Bet, Vav, Nun Sofit, "!", space.
constexpr char kBonAppetit[] = "c,tcui! ";
constexpr char kBonAppetitVowels[] = "\xA5\xA0\x9C \xA8";

void introduce_columns() {
  static const char* const kLines[] = {
      "Diagonal combinations are combinations of keys that",
      "are located on the same \"slanted column\" on the",
      "keyboard. Each combination is operated by a single",
      "finger.",
      "The two columns that belong to the little fingers",
      "are currently highlighted:",
  };
  // Waits for a key or eight seconds. The text is not cleared afterwards, so it still stands when
  // the first block's keys are shown.
  show_text_screen(kLines, 6, kIntroductionPauseMs);
}

// What stands above the blinking columns of a block after the first.
void introduce_block(int block) {
  const LessonScreen& screen = lesson_screen;
  const int y = screen.big_line_height - screen.line_height;
  begin_text_screen(y);
  if (block == kIndexBlock) {
    kit::outtextxy(0, y, "Each index finger takes on two columns:");
    // One line height lower than for the other blocks, because this block has a heading above the
    // prompt.
    show_continue_prompt(y + 3 * screen.line_height, 0);
  } else {
    show_continue_prompt(y + 2 * screen.line_height, 0);
  }
}

// Each hand's fixed line under its heading; errors are neither shown nor
// offered for a repeat.
void drill_block(const FingerBlock& block) {
  const LessonScreen& screen = lesson_screen;
  // From here the headings and typing lines sit at 0, 2, 5 and 7 line heights. With a big line
  // height of 88 and a line height of 8 that is y = 80, 96, 120 and 136.
  int y = screen.big_line_height - screen.line_height;
  // Cleared once for both hands, so the finished left line stays visible while the right one is
  // typed.
  begin_text_screen(y);
  kit::outtextxy(0, y, block.left_heading);
  y += 2 * screen.line_height;
  type_line(y, block.left_drill, "");
  y += 3 * screen.line_height;
  kit::outtextxy(0, y, block.right_heading);
  y += 2 * screen.line_height;
  type_line(y, block.right_drill, "");
}

void show_dessert() {
  static const char* const kLines[] = {
      "For dessert, we serve all the above combinations",
      "in random order.",
      "When you've mastered typing the diagonal combinations,",
      "press <Esc> to return to the main menu, then",
      "GO BACK to Lesson 1 and type the Hebrew Aleph Bet",
      "using the correct fingering.",
  };
  const LessonScreen& screen = lesson_screen;
  const int top = screen.big_line_height - 2 * screen.line_height;
  begin_text_screen(top);
  // write_text_lines returns the y of the last line, not the one after it. With top = 72 and a
  // line height of 8 the sixth line is at 112 and the farewell at 128.
  const int y = write_text_lines(top, kLines, 6, screen.line_height) + 2 * screen.line_height;
  kit::outtextxy(0, y, "Bon Appetit!");
  // The Hebrew twin reads right to left from its right end, so that its
  // left end stands one space after the English.
  const int right = kit::textwidth("Bon Appetit! ") + hebrew::key_text_width(kBonAppetit);
  kit::moveto(right, y);
  hebrew::draw_key_text(kBonAppetit);
  // Back to the same right end, so that the vowel marks line up with the letters just drawn.
  kit::moveto(right, y);
  hebrew::draw_key_vowel_row(kBonAppetit, kBonAppetitVowels);
  show_continue_prompt(y + 3 * screen.line_height);
}

void drill_random_combinations() {
  // drill_line clears only from the big line height down. Without this, the part of the farewell
  // text in the two line heights above would stay on screen through all the drills.
  begin_text_screen(lesson_screen.big_line_height - 2 * lesson_screen.line_height);
  for (int i = 0; i < kRandomLines; ++i) {
    const std::string line = make_diagonal_line();
    drill_line(line.c_str(), "");
  }
}

}  // namespace

void run_diagonal_lesson() {
  show_lesson_title("Lesson 3 - Diagonal Combinations");
  measure_lesson_lines();
  introduce_columns();
  for (int block = 0; block < static_cast<int>(std::size(kFingerBlocks)); ++block) {
    // The first block already has the text of introduce_columns above it, and introduce_block
    // would wipe that out.
    if (block > 0) introduce_block(block);
    const FingerBlock& b = kFingerBlocks[block];
    show_key_groups(b.left_keys, b.left_label, b.right_keys, b.right_label);
    drill_block(b);
  }
  show_dessert();
  drill_random_combinations();
}

}  // namespace lessons

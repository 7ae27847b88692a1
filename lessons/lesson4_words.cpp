// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/lesson4_words.h"

#include <iterator>
#include <utility>

#include "display/kit.h"
#include "lessons/lesson_screen.h"
#include "lessons/lesson_text.h"
#include "lessons/passages/passage_practice.h"
#include "lessons/typing_drill.h"
#include "platform/program_dirs.h"
#include "toolkit/key_input.h"

namespace lessons {
namespace {

// A blank line of a screen: one extra line height.
constexpr const char* kBlank = "";

// Writes a screen's lines one line height apart from y, and the continue
// prompt `prompt_lines` line heights below the last one.
void show_screen(int y, std::initializer_list<const char*> lines, int prompt_lines = 2) {
  const int lh = lesson_screen.line_height;
  // Follows the line being written, since y has already moved on when the loop ends. Six lines
  // from y = 88 at a line height of 8 end at 128, and the prompt goes to 144.
  int last = y;
  for (const char* line : lines) {
    if (*line) kit::outtextxy(0, y, line);
    last = y;
    y += lh;
  }
  show_continue_prompt(last + prompt_lines * lh);
}

// Screens 2 to 6 clear the area under the title first.
int next_screen() {
  const int y = lesson_screen.big_line_height - 2 * lesson_screen.line_height;
  // Callers use next_screen as an argument of show_screen, so the old text is cleared before the
  // first new line is written.
  begin_text_screen(y);
  return y;
}

void explain() {
  // This screen does not go through begin_text_screen: it relies on the blank screen of the
  // runner, the small font left by the title and the colour set in run_words_lesson.
  show_screen(lesson_screen.big_line_height,
              {"Now that you can type the horizontal and the",
               "diagonal combinations without looking at your hands,",
               "you are ready to combine everything into words.", kBlank,
               "If you feel that you need more practice, do not",
               "hesitate to go back to the previous lessons."});
  // Each list entry is one screen line. Two literals without a comma between them would join into
  // a single line.
  show_screen(next_screen(), {"In this lesson you are going to train yourself",
                              "with more complex key combinations, particularly",
                              "those that are common in Hebrew. You will do it",
                              "by repeating the same words a number of times.", kBlank,
                              "Although repetition sounds boring, it is a much",
                              "faster way to improve your typing skills",
                              "(both speed and accuracy) than typing new text", "all the time."});
  show_screen(next_screen(),
              {"As in previous lessons, you practice by typing the",
               "letters pointed to by the cursor. However, this time",
               "you will be working on a whole file rather than", "on a single line each time.",
               kBlank, "Letters that you type correctly, change their color",
               "from gray to yellow. Incorrectly typed letters are",
               "INSERTED in red and may be erased using the", "Back Space or <Del> keys."});
  show_screen(
      next_screen(),
      {"The cursor may be moved horizontally or downward", "(but not upward) using the arrow keys.",
       kBlank, "You do not need to type the whole file in one sitting!",
       "It is possible to stop at any point by pressing the",
       "<Esc> key (you can always count on the <Esc> key..).",
       "It is also possible to page forward to any point", "in the file using the Page Down key",
       "(no paging backward though)."});
  show_screen(
      next_screen(),
      {"The elapsed time and the typing rate (words per minute)",
       "are displayed as keys inside the keyboard image.", kBlank,
       "At this stage, though, it is better to pay attention", "to accuracy rather than to speed."},
      3);
  show_screen(
      next_screen() + lesson_screen.line_height,
      {"The file that contains the words for this",
       "lesson is also available through item 5 of the", "main menu. Select:", kBlank,
       "\"Full passages\", \"LESSON4.KAV\".", kBlank, "And now let's start practicing. Ready?"});
}

}  // namespace

void run_words_lesson() {
  show_lesson_title("Lesson 4 - Words repetition");
  measure_lesson_lines();
  kit::setcolor(kLessonTextColor);
  explain();
  // Esc in practice is practice's own way out, not the end of the lesson.
  const toolkit::EscUnwindScope esc_is_practice_s(false);
  practise_document_file(platform::program_dir + kLesson4FileName);
}

}  // namespace lessons

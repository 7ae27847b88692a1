// SPDX-License-Identifier: GPL-2.0-or-later
// The lessons the runner can run.
#include "lessons/lesson1_alphabet.h"
#include "lessons/lesson2_horizontal.h"
#include "lessons/lesson3_diagonal.h"
#include "lessons/lesson4_words.h"
#include "lessons/lesson_runner.h"

namespace lessons {

// Maps a lesson number to the function that runs it, for run_lesson to pass on; numbers outside 1
// to 4 give null, which run_lesson_body skips.
LessonBody lesson_body(int n) {
  switch (n) {
    case 1:
      return run_alphabet_lesson;
    case 2:
      return run_horizontal_lesson;
    case 3:
      return run_diagonal_lesson;
    case 4:
      return run_words_lesson;
    default:
      return nullptr;
  }
}

}  // namespace lessons

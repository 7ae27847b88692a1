// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/adaptive/adaptive_course.h"

#include "display/display_codes.h"
#include "lessons/adaptive/course_record.h"
#include "lessons/progress/progress_screen.h"
#include "toolkit/prompt.h"

namespace lessons {
namespace {

// "Start the course again?" in Hebrew: "lehatkhil mekhadash?", its Shin
// with the right dot.
toolkit::ButtonLabel restart_question() {
  std::string hebrew = "kv,jhk njsa?";
  hebrew[10] = static_cast<char>(display_code::kShinRightDot);
  return {"Start the course again? (Y/N)", hebrew, "\xA4\x9E\xA4\xA6   \xA0\x9C\x9C", false};
}

// Only a typed Y starts again: the answer offered is N.
bool confirm_restart() {
  char answer[2] = "N";
  toolkit::prompt_answer(restart_question(), answer, 2);
  return answer[0] == 'Y' || answer[0] == 'y';
}

}  // namespace

void run_adaptive_course(int& target_wpm, bool type_marks) {
  for (;;) {
    const CourseState state = read_course_state(target_wpm);
    switch (show_course_view(state, target_wpm)) {
      case CourseViewChoice::kLeave:
        end_progress_screen();
        return;
      case CourseViewChoice::kPractise:
        practise_course(target_wpm, type_marks);
        break;
      case CourseViewChoice::kRestart:
        if (confirm_restart()) mark_course_start();
        break;
      case CourseViewChoice::kTargetChanged:
        break;
    }
  }
}

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
// The course's drill: the keyboard picture with the open letters only, the
// newest and the weakest letter named above each line, the line typed as
// every drill line is, and a new letter announced with its key blinking
// when the record shows the open ones mastered. A learner who types the
// vowel marks too gets the words pointed with the marks met in the course of
// the vowel marks, each letter's marks typed after it with AltGr.
#include <cstdint>
#include <string>
#include <vector>

#include "display/kit.h"
#include "display/text_draw.h"
#include "lessons/adaptive/adaptive_course.h"
#include "lessons/adaptive/course_line.h"
#include "lessons/adaptive/course_pointing.h"
#include "lessons/adaptive/course_record.h"
#include "lessons/adaptive/course_target.h"
#include "lessons/keyboard/key_drawing.h"
#include "lessons/keyboard/keyboard_style.h"
#include "lessons/keyboard/on_screen_keyboard.h"
#include "lessons/lesson_random.h"
#include "lessons/lesson_runner.h"
#include "lessons/lesson_screen.h"
#include "lessons/lesson_text.h"
#include "lessons/practice_record.h"
#include "lessons/progress/progress_screen.h"
#include "lessons/typing_drill.h"
#include "lessons/vowels/marks_met.h"
#include "lessons/vowels/pointed_drill.h"

namespace lessons {
namespace {

constexpr int kNewLetterBlinkMs = 3000;

std::string key_of_place(int place) {
  return std::string(1, kCourseKeys[place]);
}

void show_letter(int place, bool shown) {
  const KeyboardStyle s = keyboard_style();
  hebrew::set_text_colors(shown ? s.hebrew_label_color : s.face_color, s.face_color);
  draw_key(static_cast<uint8_t>(kCourseKeys[place]), kFaceAndLabels);
  hebrew::set_text_colors(kLessonTextColor, 0);
}

// Only the open letters keep their Hebrew on the picture.
void hide_closed_letters(int unlocked) {
  for (int place = unlocked; place < kCourseLetterCount; ++place) show_letter(place, false);
  for (const char key : {'\'', '/', 'w', 'q'}) hide_key_letter(static_cast<uint8_t>(key));
}

void introduce_course(const CourseState& state, int target_wpm, bool pointed) {
  const LessonScreen& screen = lesson_screen;
  begin_text_screen(screen.big_line_height);
  const std::string target = std::to_string(target_wpm);
  std::vector<std::string> lines = {
      "Lines of words made of the letters open to you follow.",
      "A new letter is added when every open letter, over its",
      "last 30 presses, is typed 95% right at " + target + " words a minute",
      "or faster. The newest letter and the weakest one",
      "stand above each line and come often in it.",
      "",
      std::to_string(state.unlocked) + " of 27 letters are open.",
      "When you want to stop typing, press <Esc>.",
  };
  if (pointed) lines.insert(lines.end() - 1, "Type each letter, then its vowel marks with AltGr.");
  int y = screen.big_line_height;
  for (const std::string& line : lines) {
    kit::outtextxy(0, y, line.c_str());
    y += screen.line_height;
  }
  show_continue_prompt(y + screen.line_height);
}

// The band under the title where the letters in focus are named.
int focus_line_top() {
  const LessonScreen& screen = lesson_screen;
  return screen.big_line_height - 3 * screen.line_height;
}

// "New letter: X   Weakest letter: Y" in the band under the title.
void name_focus_letters(const CourseState& state) {
  const LessonScreen& screen = lesson_screen;
  const int y = screen.big_line_height - (5 * screen.line_height) / 2;
  kit::setfillstyle(kit::kSolidFill, 0);
  kit::bar(0, focus_line_top(), screen.maxx, screen.big_line_height - 1);
  kit::setcolor(kLessonTextColor);
  select_small_font();
  const std::string newest = key_of_place(state.newest());
  const std::string weakest = key_of_place(state.weakest);
  if (state.weakest == state.newest()) {
    write_line_with_hebrew(y, {"New letter, also the weakest:", newest.c_str(), ""});
  } else {
    write_line_with_hebrew(
        y, {"New letter:", newest.c_str(), "      Weakest letter:", weakest.c_str(), ""});
  }
}

void announce_new_letter(int place) {
  const LessonScreen& screen = lesson_screen;
  show_letter(place, true);
  // The names above the line go with the line.
  begin_text_screen(focus_line_top());
  const std::string key = key_of_place(place);
  write_line_with_hebrew(screen.big_line_height,
                         {"A new letter is added to the course:", key.c_str(), ""});
  const char upper = static_cast<char>(kCourseKeys[place] >= 'a' && kCourseKeys[place] <= 'z'
                                           ? kCourseKeys[place] - 'a' + 'A'
                                           : kCourseKeys[place]);
  const std::string typed = std::string("It is typed with the key ") + upper + ".";
  const int y = screen.big_line_height + (5 * screen.line_height) / 2;
  kit::outtextxy(0, y, typed.c_str());
  blink_keys(key.c_str(), kNewLetterBlinkMs);
  show_continue_prompt(y + 2 * screen.line_height);
}

uint64_t next_seed() {
  return (static_cast<uint64_t>(next_random()) << 30) ^
         (static_cast<uint64_t>(next_random()) << 15) ^ static_cast<uint64_t>(next_random());
}

void drill_course(int target_wpm, const std::vector<uint8_t>& marks) {
  show_lesson_title("Adaptive Practice");
  measure_lesson_lines();
  CourseState state = read_course_state(target_wpm);
  hide_closed_letters(state.unlocked);
  introduce_course(state, target_wpm, !marks.empty());
  for (;;) {
    name_focus_letters(state);
    const std::string line = make_course_line({.unlocked = state.unlocked,
                                               .newest = state.newest(),
                                               .weakest = state.weakest,
                                               .seed = next_seed()});
    if (marks.empty()) {
      drill_line(line.c_str(), "");
    } else {
      const PointedText pointed = point_course_line(line, marks, next_seed());
      drill_pointed_line(pointed.text, pointed.vowels);
    }
    const CourseState after = read_course_state(target_wpm);
    for (int place = state.unlocked; place < after.unlocked; ++place) announce_new_letter(place);
    state = after;
  }
}

}  // namespace

void practise_course(int target_wpm, bool type_marks) {
  const std::vector<uint8_t> marks = type_marks ? marks_met_in_course() : std::vector<uint8_t>{};
  const DrillActivity course(Activity::kAdaptive);
  run_lesson_body([target_wpm, &marks] { drill_course(target_wpm, marks); }, kEscGoesBack);
}

}  // namespace lessons

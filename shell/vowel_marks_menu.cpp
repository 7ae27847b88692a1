// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/vowel_marks_menu.h"

#include "display/display_codes.h"
#include "lessons/vowels/vowel_course.h"

namespace shell {

namespace {

using display_code::kShinLeftDot;
using display_code::kShinRightDot;

toolkit::MenuResult run_group(int group, bool& course_run) {
  lessons::run_vowel_marks_group(group);
  course_run = true;
  return toolkit::MenuResult::kRedraw;
}

}  // namespace

toolkit::MenuResult vowel_marks(bool& course_run) {
  auto group = [&course_run](int number) {
    return [number, &course_run] { return run_group(number, course_run); };
  };
  const toolkit::MenuItem items[] = {
      {.english = "Qamats and patah",
       .hebrew = "en. up,j",
       .vowel_row = "\x9C\x9E  \x01\x9E\x9F ",
       .handler = group(1)},
      {.english = "Segol and tsere",
       .hebrew = "xduk umhrh",
       .vowel_row = "\xA2\x01\xA8  \xA4\xA0 \xA0 ",
       .handler = group(2)},
      {.english = "Hiriq, holam, qubuts",
       .hebrew = "jhrhe' juko uecu.",
       .vowel_row = "\xA6 \xA6     \xA8\x9C  \xA4\xAA\x01\x01 ",
       .handler = group(3)},
      {.english = "Sheva and the hatafs",
       .hebrew = "aut ujypho",
       .vowel_row = "\xA4\x9C  \x9E\xAE\x9C\xA6  ",
       .precomposed = {{0, kShinRightDot}},
       .handler = group(4)},
      {.english = "Dagesh",
       .hebrew = "sda",
       .vowel_row = "\x9D\xA0 ",
       .precomposed = {{2, kShinRightDot}},
       .handler = group(5)},
      {.english = "Shin and Sin dots",
       .hebrew = "ahi uahi",
       .vowel_row = "\xA6   \xA4\xA6  ",
       .precomposed = {{0, kShinRightDot}, {5, kShinLeftDot}},
       .handler = group(6)},
  };
  const toolkit::MenuChoice choice =
      toolkit::run_menu(items, 0, toolkit::SaveMode::kWhenMemoryAllows);
  return choice.restore == toolkit::ScreenRestore::kFailed || course_run
             ? toolkit::MenuResult::kRedraw
             : toolkit::MenuResult::kStay;
}

}  // namespace shell

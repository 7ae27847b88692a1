// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/vowel_marks_menu.h"

#include "display/display_codes.h"
#include "lessons/vowel_course.h"

namespace shell {

bool vowel_course_run = false;

namespace {

using display_code::kShinLeftDot;
using display_code::kShinRightDot;

template <int Group>
toolkit::MenuResult run_group() {
  lessons::run_vowel_marks_group(Group);
  vowel_course_run = true;
  return toolkit::MenuResult::kRedraw;
}

}  // namespace

toolkit::MenuResult vowel_marks() {
  const toolkit::MenuItem items[] = {
      {.english = "Qamats and patah",
       .hebrew = "en. up,j",
       .vowel_row = "\x9C\x9E  \x01\x9E\x9F ",
       .handler = run_group<1>},
      {.english = "Segol and tsere",
       .hebrew = "xduk umhrh",
       .vowel_row = "\xA2\x01\xA8  \xA4\xA0 \xA0 ",
       .handler = run_group<2>},
      {.english = "Hiriq, holam, qubuts",
       .hebrew = "jhrhe' juko uecu.",
       .vowel_row = "\xA6 \xA6     \xA8\x9C  \xA4\xAA\x01\x01 ",
       .handler = run_group<3>},
      {.english = "Sheva and the hatafs",
       .hebrew = "aut ujypho",
       .vowel_row = "\xA4\x9C  \x9E\xAE\x9C\xA6  ",
       .precomposed = {{0, kShinRightDot}},
       .handler = run_group<4>},
      {.english = "Dagesh",
       .hebrew = "sda",
       .vowel_row = "\x9D\xA0 ",
       .precomposed = {{2, kShinRightDot}},
       .handler = run_group<5>},
      {.english = "Shin and Sin dots",
       .hebrew = "ahi uahi",
       .vowel_row = "\xA6   \xA4\xA6  ",
       .precomposed = {{0, kShinRightDot}, {5, kShinLeftDot}},
       .handler = run_group<6>},
  };
  const toolkit::MenuChoice choice =
      toolkit::run_menu(items, 0, toolkit::SaveMode::kWhenMemoryAllows);
  return choice.restore == toolkit::ScreenRestore::kFailed || vowel_course_run
             ? toolkit::MenuResult::kRedraw
             : toolkit::MenuResult::kStay;
}

void reset_vowel_marks_menu() {
  vowel_course_run = false;
}

}  // namespace shell

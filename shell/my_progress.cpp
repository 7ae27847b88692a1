// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/my_progress.h"

#include "display/display_codes.h"
#include "lessons/adaptive/adaptive_course.h"
#include "lessons/progress/progress_views.h"

namespace shell {

namespace {

using display_code::kShinRightDot;

}  // namespace

toolkit::MenuResult my_progress(Session& session, bool& progress_shown) {
  // A view clears the screen, so the submenu redraws itself on the clean one.
  auto after_view = [&progress_shown] {
    progress_shown = true;
    return toolkit::MenuResult::kRedraw;
  };
  auto heat_map = [after_view] {
    lessons::show_heat_map();
    return after_view();
  };
  auto progress_plots = [after_view] {
    lessons::show_progress_plots();
    return after_view();
  };
  auto weak_keys = [after_view] {
    if (!lessons::practise_weak_keys()) return toolkit::MenuResult::kStay;
    return after_view();
  };
  auto adaptive_practice = [after_view, &session] {
    lessons::run_adaptive_course(session.course_target_wpm, session.practice.type_marks);
    return after_view();
  };
  const toolkit::MenuItem items[] = {
      {.english = "Heat map",
       .hebrew = "np, juo",
       .vowel_row = "\x9E\x9F   \xA8",
       .handler = heat_map},
      {.english = "Speed and accuracy",
       .hebrew = "nvhru, ushue",
       .vowel_row = "\xA4\xA6  \x01  \xA4\xA6\x01\x01",
       .handler = progress_plots},
      {.english = "Practise my weak keys",
       .hebrew = "neaho jkaho",
       .vowel_row = "\x9E\x9D\xA6   \x9E\x9D\xA6",
       .precomposed = {{2, kShinRightDot}, {8, kShinRightDot}},
       .handler = weak_keys},
      {.english = "Adaptive practice",
       .hebrew = ",rduk nx,dk",
       .vowel_row = "\xA7\xA4\x01\x01  \xA6\xA4\x9F\xA1",
       .handler = adaptive_practice},
  };
  const toolkit::MenuChoice choice =
      toolkit::run_menu(items, 0, toolkit::SaveMode::kWhenMemoryAllows);
  return choice.restore == toolkit::ScreenRestore::kFailed || progress_shown
             ? toolkit::MenuResult::kRedraw
             : toolkit::MenuResult::kStay;
}

}  // namespace shell

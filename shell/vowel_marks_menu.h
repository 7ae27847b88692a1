// SPDX-License-Identifier: GPL-2.0-or-later
// "Vowel marks" in "Fun and games": a submenu of the six groups of the
// course of the vowel marks.
#pragma once

#include "toolkit/menu.h"

namespace shell {

// Set when a group of the course ran; cleared each time "Fun and games" opens.
extern bool vowel_course_run;

// The submenu; a handler of "Fun and games". After a group, which leaves
// the screen cleared, the menus are drawn again.
toolkit::MenuResult vowel_marks();

void reset_vowel_marks_menu();

}  // namespace shell

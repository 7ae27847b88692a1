// SPDX-License-Identifier: GPL-2.0-or-later
// "Vowel marks" in "Fun and games": a submenu of the six groups of the
// course of the vowel marks.
#pragma once

#include "toolkit/menu.h"

namespace shell {

// The submenu; a handler of "Fun and games". After a group, which leaves
// the screen cleared, the menus are drawn again. course_run is set when a
// group ran; "Fun and games" clears it each time it opens, and while it
// stays set this submenu asks for a redraw when it closes.
toolkit::MenuResult vowel_marks(bool& course_run);

}  // namespace shell

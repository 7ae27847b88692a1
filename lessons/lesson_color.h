// SPDX-License-Identifier: GPL-2.0-or-later
// The colour lessons draw their emphasis in (keys, boxes, the pronunciation hints).
#pragma once

namespace lessons {

extern int lesson_color;
void set_lesson_color(int color);

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
// The colour lessons draw their emphasis in (keys, boxes, the pronunciation
// hints): the colour set's frame colour.
#pragma once

#include "toolkit/color_set.h"

namespace lessons {

inline int lesson_color() {
  return toolkit::color_set().frame;
}

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
// The six colour sets the user chooses from. A set is four colours in the
// toolkit's order: fill, frame, highlight, label.
#pragma once

#include "toolkit/color_set.h"

namespace shell {

constexpr int kColorSetCount = 6;

extern const toolkit::ColorSet color_sets[kColorSetCount];

// Makes set index current: the colour set every part draws in. An index
// outside the table is taken as set 0. Returns the index of the set made
// current.
int apply_color_set(int index);

}  // namespace shell

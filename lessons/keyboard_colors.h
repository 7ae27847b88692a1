// SPDX-License-Identifier: GPL-2.0-or-later
// The colours of the on-screen keyboard that a colour set replaces.
#pragma once

namespace lessons {

void set_keyboard_colors(int face, int outline, int highlight, int hebrew_label);

}  // namespace lessons

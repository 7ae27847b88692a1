// SPDX-License-Identifier: GPL-2.0-or-later
// What the progress views share: a cleared screen with a title, text in the
// lessons' fonts and colours, and figures written as the learner reads them.
#pragma once

#include <string>

namespace lessons {

// Clears the screen and writes the title centred at the top in the triplex
// font; leaves the small font, left and top justified, in yellow. Returns
// the y under the title.
int begin_progress_screen(const char* title);
// Clears the screen and puts the text style back as the menus expect it.
void end_progress_screen();
// The kit's small font at the size the lessons use on this screen.
void select_view_font();

// A number with one or two decimals, as "4.2" or "0.31".
std::string one_decimal(double value);
std::string two_decimals(double value);

}  // namespace lessons

// SPDX-License-Identifier: GPL-2.0-or-later
// The title screen, drawn once a run in two halves: the bilingual title before
// the settings are read, and the keyboard picture with the notice line and the
// wait for a key after the colour set is applied.
#pragma once

namespace shell {

void draw_title_first_half();
void draw_title_second_half();

}  // namespace shell

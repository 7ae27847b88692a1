// SPDX-License-Identifier: GPL-2.0-or-later
// (Placeholder until the title screen is in.)
#include "shell/title_screen.h"

#include "toolkit/key_input.h"

namespace shell {

void draw_title_first_half() {}
void draw_title_second_half() {
  toolkit::pause_for_key(-1);
}

}  // namespace shell

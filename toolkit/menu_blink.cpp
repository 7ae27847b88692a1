// SPDX-License-Identifier: GPL-2.0-or-later
// The blinking ring of menus whose items carry their own colours.
#include "toolkit/key_input.h"
#include "toolkit/menu_button.h"

namespace toolkit {
namespace {

constexpr int kBlinkSteps = 10;
constexpr int kBlinkStepMs = 30;

}  // namespace

void blink_menu_item(int row, const ColorSet& colors) {
  // 300 ms on, 300 ms off, until a key arrives; the button is left unringed.
  bool on = true;
  while (!key_available()) {
    highlight_menu_item(row, on, colors);
    wait_steps_for_key(kBlinkSteps, kBlinkStepMs);
    on = !on;
  }
  highlight_menu_item(row, false, colors);
}

}  // namespace toolkit

// SPDX-License-Identifier: GPL-2.0-or-later
// The menu widget: a rounded box of up to nine raised, numbered buttons with
// English labels on the left and pointed Hebrew labels on the right.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "toolkit/color_set.h"
#include "toolkit/save_mode.h"
#include "toolkit/screen_restore.h"

namespace toolkit {

// What the menu does after an item's handler has run.
enum class MenuResult {
  kStay,    // keep the menu as it is
  kRedraw,  // draw the menu again and stay
  kClose,   // close the menu and return the item
};

using MenuHandler = std::function<MenuResult()>;

// A letter of a Hebrew label that no key types (a Shin with its dot, a Kaph
// Sofit with its vowel): its display code stands at position of the label.
struct PrecomposedLetter {
  int position = -1;
  uint8_t code = 0;
};

struct MenuItem {
  const char* english = "";
  const char* hebrew = nullptr;  // a key string; null: the item has no Hebrew label
  const char* vowel_row = "";
  PrecomposedLetter precomposed[2] = {};
  const ColorSet* colors = nullptr;  // the item drawn in colours of its own
  MenuHandler handler = {};          // none: confirming the item closes the menu

  // The Hebrew label with its precomposed letters in place.
  std::string hebrew_label() const;
};

struct MenuChoice {
  int item = -1;  // 0-based over all items; -1 after Esc
  ScreenRestore restore = ScreenRestore::kRestored;

  bool escaped() const { return item < 0; }
};

// Shows the menu with the item current highlighted and returns the chosen
// item. When the items carry their own colours, each button is drawn in them
// and the current one blinks instead of being ringed.
MenuChoice run_menu(std::span<const MenuItem> items, int current, SaveMode save_mode);

}  // namespace toolkit

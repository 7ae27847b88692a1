// SPDX-License-Identifier: GPL-2.0-or-later
// An in-process headless screen for tests of drawing code: starts the
// headless backend (with an optional key script) and opens the kit on a VGA
// or EGA screen; everything is reset when it goes away.
#pragma once

#include <string>

#include "platform/platform.h"

namespace harness {

class HeadlessScreen {
 public:
  explicit HeadlessScreen(bool ega = false, const std::string& key_script_path = "");
  ~HeadlessScreen();
  HeadlessScreen(const HeadlessScreen&) = delete;
  HeadlessScreen& operator=(const HeadlessScreen&) = delete;

  int pixel(int x, int y) const;  // absolute screen coordinates
  // Writes the screen as PNG (for golden comparisons); returns the path.
  std::string save_png(const std::string& path) const;
};

}  // namespace harness

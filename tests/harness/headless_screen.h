// SPDX-License-Identifier: GPL-2.0-or-later
// The one way tests, benchmarks and fuzzers start the program's parts in
// process: all program state reset, the headless backend started (with an
// optional key script, event log and data directory) and the kit opened on a
// VGA or EGA screen; everything is reset again when it goes away. A backend
// that does not start or a screen the kit does not open throws
// std::runtime_error with the reason.
#pragma once

#include <string>

#include "platform/platform.h"

namespace harness {

struct HeadlessOptions {
  bool ega = false;
  std::string key_script = {};   // path of a key script, or empty
  std::string event_log = {};    // path of the tone and screenshot log, or empty
  std::string program_dir = {};  // the data directory (--dir), or empty
};

class HeadlessScreen {
 public:
  explicit HeadlessScreen(const HeadlessOptions& options);
  explicit HeadlessScreen(bool ega = false, const std::string& key_script_path = "");
  ~HeadlessScreen();
  HeadlessScreen(const HeadlessScreen&) = delete;
  HeadlessScreen& operator=(const HeadlessScreen&) = delete;

  int pixel(int x, int y) const;  // absolute screen coordinates
  // Writes the screen as PNG (for golden comparisons); returns the path.
  std::string save_png(const std::string& path) const;
};

}  // namespace harness

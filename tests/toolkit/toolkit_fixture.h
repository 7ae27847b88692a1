// SPDX-License-Identifier: GPL-2.0-or-later
// A headless VGA or EGA screen with the toolkit's state fresh and its
// geometry worked out for that screen.
#pragma once

#include <memory>
#include <string>

#include "display/kit.h"
#include "display/text_draw.h"
#include "platform/platform.h"
#include "shell/startup.h"
#include "tests/harness/golden.h"
#include "tests/harness/headless_screen.h"
#include "tests/harness/program_run.h"
#include "toolkit/boxes.h"
#include "toolkit/color_set.h"
#include "toolkit/error_report.h"
#include "toolkit/prompt.h"
#include "toolkit/toolkit_style.h"

namespace toolkit_test {

class ToolkitScreen {
 public:
  explicit ToolkitScreen(bool ega = false, const std::string& script = "") : screen_(ega, script) {
    toolkit::init_toolkit_geometry();
  }
  harness::HeadlessScreen& screen() { return screen_; }
  int pixel(int x, int y) const { return screen_.pixel(x, y); }

 private:
  harness::HeadlessScreen screen_;
};

// A key script in the test's own scratch folder. "$DIR/" in the text stands
// for that folder, so screenshots land there.
struct Script {
  std::string dir;
  std::string path;
  Script(const std::string& name, std::string text) : dir(harness::scratch_dir("toolkit-" + name)) {
    for (size_t at = text.find("$DIR/"); at != std::string::npos; at = text.find("$DIR/")) {
      text.replace(at, 5, dir);
    }
    path = dir + "script.keys";
    harness::write_text_file(path, text);
  }
};

// A colour index of a screenshot taken by a script, or -1 when it is missing.
inline int shot_pixel(const std::string& png, int x, int y) {
  harness::IndexedImage image;
  if (!harness::read_indexed_png(png, image) || x >= image.width || y >= image.height) return -1;
  return static_cast<uint8_t>(image.pixels[static_cast<size_t>(y) * image.width + x]);
}

// Fills the whole screen with one colour, so cleared and restored areas show.
inline void paint_screen(int color) {
  kit::setviewport(0, 0, kit::getmaxx(), kit::getmaxy(), true);
  kit::setfillstyle(kit::kSolidFill, color);
  kit::bar(0, 0, kit::getmaxx(), kit::getmaxy());
}

}  // namespace toolkit_test

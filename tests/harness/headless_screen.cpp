// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/harness/headless_screen.h"

#include <stdexcept>

#include "display/kit.h"
#include "platform/png_writer.h"
#include "platform/program_dirs.h"
#include "tests/harness/program_state.h"

namespace harness {

HeadlessScreen::HeadlessScreen(const HeadlessOptions& options) {
  reset_program_state();
  platform::Options platform_options;
  platform_options.headless = true;
  platform_options.key_script = options.key_script;
  platform_options.event_log = options.event_log;
  platform_options.program_dir = options.program_dir;
  std::string error;
  // Without a backend the first wait for a key would never end.
  if (!platform::start(platform_options, error)) throw std::runtime_error(error);
  platform::program_dir = options.program_dir;
  int driver = options.ega ? kit::kEga : kit::kDetect;
  int mode = options.ega ? kit::kEgaHi : kit::kVgaHi;
  kit::initgraph(driver, mode);
  if (kit::graphresult() != kit::kOk) {
    throw std::runtime_error(std::string("the kit did not open the headless ") +
                             (options.ega ? "EGA" : "VGA") + " screen");
  }
}

HeadlessScreen::HeadlessScreen(bool ega, const std::string& key_script_path)
    : HeadlessScreen(HeadlessOptions{.ega = ega, .key_script = key_script_path}) {}

HeadlessScreen::~HeadlessScreen() {
  kit::closegraph();
  reset_program_state();
}

// Rows lie one after another, so (3, 2) on a 640-wide frame is index 1283; x and y must lie inside
// the frame.
int HeadlessScreen::pixel(int x, int y) const {
  const platform::Frame& f = platform::frame();
  return f.pixels[y * f.width + x];
}

std::string HeadlessScreen::save_png(const std::string& path) const {
  platform::write_frame_png(platform::frame(), path);
  return path;
}

}  // namespace harness

// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/harness/headless_screen.h"

#include "display/kit.h"
#include "platform/png_writer.h"
#include "toolkit/key_input.h"

namespace harness {

HeadlessScreen::HeadlessScreen(bool ega, const std::string& key_script_path) {
  platform::reset();
  kit::reset();
  toolkit::reset_key_input();
  platform::Options options;
  options.headless = true;
  options.key_script = key_script_path;
  std::string error;
  platform::start(options, error);
  int driver = ega ? kit::kEga : kit::kDetect;
  int mode = ega ? kit::kEgaHi : kit::kVgaHi;
  kit::initgraph(driver, mode);
}

HeadlessScreen::~HeadlessScreen() {
  kit::closegraph();
  kit::reset();
  toolkit::reset_key_input();
  platform::reset();
}

int HeadlessScreen::pixel(int x, int y) const {
  const platform::Frame& f = platform::frame();
  return f.pixels[y * f.width + x];
}

std::string HeadlessScreen::save_png(const std::string& path) const {
  platform::write_frame_png(platform::frame(), path);
  return path;
}

}  // namespace harness

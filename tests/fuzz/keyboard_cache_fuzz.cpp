// SPDX-License-Identifier: GPL-2.0-or-later
// Any keyboard.bmp is either put on the screen as the keyboard picture or
// refused, never read or written past the image. An input whose first byte
// is odd gets the current style header in front, so the fuzzer reaches the
// size word and the image.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "display/kit.h"
#include "lessons/keyboard/keyboard_cache.h"
#include "lessons/keyboard/keyboard_style.h"
#include "platform/platform.h"
#include "platform/program_dirs.h"
#include "tests/harness/headless_screen.h"

namespace {

bool set_up() {
  const std::string dir = "/tmp/kaviron-cache-fuzz-" + std::to_string(::getpid()) + "/";
  ::mkdir(dir.c_str(), 0700);
  static const harness::HeadlessScreen* const screen =
      new harness::HeadlessScreen(harness::HeadlessOptions{.program_dir = dir});
  (void)screen;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = set_up();
  (void)ready;
  std::string file;
  if (size > 0 && (data[0] & 1)) {
    uint8_t style[lessons::kKeyboardStyleBytes];
    lessons::keyboard_style_bytes(lessons::keyboard_style(), style);
    file.assign(reinterpret_cast<const char*>(style), sizeof style);
    file.append("\0\0", 2);
    data += 1;
    size -= 1;
  }
  file.append(reinterpret_cast<const char*>(data), size);
  std::ofstream(platform::program_dir + "keyboard.bmp", std::ios::binary) << file;
  lessons::load_keyboard_picture(0, 279);
  return 0;
}

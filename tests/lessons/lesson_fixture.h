// SPDX-License-Identifier: GPL-2.0-or-later
// A headless screen with the lessons' state fresh: the keyboard map built,
// the program's directory a scratch folder (where keyboard.bmp goes), and an
// optional key script.
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "display/keyboard_map.h"
#include "display/kit.h"
#include "display/screen_font.h"
#include "display/text_draw.h"
#include "lessons/keyboard/on_screen_keyboard.h"
#include "lessons/lesson_random.h"
#include "lessons/lesson_screen.h"
#include "platform/platform.h"
#include "platform/png_writer.h"
#include "platform/program_dirs.h"
#include "shell/startup.h"
#include "tests/harness/golden.h"
#include "tests/harness/headless_screen.h"
#include "tests/harness/program_run.h"
#include "toolkit/boxes.h"
#include "toolkit/color_set.h"
#include "toolkit/key_input.h"
#include "toolkit/toolkit_style.h"

namespace lessons_test {

// A headless screen with the event log of tones and a scratch folder as the
// data directory. The script text is written to DIR/script.keys; "$DIR/" in
// it stands for the scratch folder, so screenshots land there.
class LessonScreen {
 public:
  explicit LessonScreen(const std::string& name, bool ega = false, std::string script = "")
      : dir_(harness::scratch_dir("lessons-" + name)),
        screen_(harness::HeadlessOptions{.ega = ega,
                                         .key_script = write_script(dir_, std::move(script)),
                                         .event_log = dir_ + "events.log",
                                         .program_dir = dir_}) {
    toolkit::init_toolkit_geometry();
  }
  LessonScreen(const LessonScreen&) = delete;
  LessonScreen& operator=(const LessonScreen&) = delete;

  const std::string& dir() const { return dir_; }
  int pixel(int x, int y) const { return screen_.pixel(x, y); }
  // A name is taken inside the scratch folder, an absolute path as it is.
  std::string save_png(const std::string& name) const {
    const std::string path = name.rfind('/', 0) == 0 ? name : dir_ + name;
    platform::write_frame_png(platform::frame(), path);
    return path;
  }
  // The lines of the event log so far ("MS tone HZ", "MS tone off", ...).
  std::vector<std::string> events() const {
    std::vector<std::string> lines;
    std::istringstream log(harness::read_text_file(dir_ + "events.log"));
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    return lines;
  }
  // The events that contain word, in order.
  std::vector<std::string> events_with(const std::string& word) const {
    std::vector<std::string> found;
    for (const std::string& line : events()) {
      if (line.find(word) != std::string::npos) found.push_back(line);
    }
    return found;
  }
  // How many times the keyboard picture was drawn key by key (not put back
  // from its cache).
  int keyboard_drawings() const { return static_cast<int>(events_with("keyboard drawn").size()); }

 private:
  static std::string write_script(const std::string& dir, std::string text) {
    if (text.empty()) return "";
    for (size_t at = text.find("$DIR/"); at != std::string::npos; at = text.find("$DIR/")) {
      text.replace(at, 5, dir);
    }
    harness::write_text_file(dir + "script.keys", text);
    return dir + "script.keys";
  }

  std::string dir_;
  harness::HeadlessScreen screen_;
};

// A colour index of a screenshot taken by a script, or -1 when it is missing.
inline int shot_pixel(const std::string& png, int x, int y) {
  harness::IndexedImage image;
  if (!harness::read_indexed_png(png, image) || x >= image.width || y >= image.height) return -1;
  return static_cast<uint8_t>(image.pixels[static_cast<size_t>(y) * image.width + x]);
}

}  // namespace lessons_test

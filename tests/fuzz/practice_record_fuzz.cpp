// SPDX-License-Identifier: GPL-2.0-or-later
// A practice record of any bytes is opened, read by the views' queries (the
// adaptive course's among them) and written to without fault: a file that
// is no sound record is set aside. "My progress" then draws its heat map and
// its plots over what is left.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lessons/adaptive/course_tally.h"
#include "lessons/practice_record.h"
#include "lessons/progress/progress_views.h"
#include "platform/platform.h"
#include "platform/practice_store.h"
#include "tests/harness/headless_screen.h"

namespace {

// Each view waits for a key when it is drawn; without a key script the wait
// ends the program's way, which is caught here.
void draw_view(void (*view)()) {
  try {
    view();
  } catch (const platform::QuitRequest&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kaviron-fuzz-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "progress.sqlite").string();
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::string error;
  auto store = platform::PracticeStore::open(path, error);
  bool recorded = false;  // the record held rows of its own to draw
  if (store) {
    std::vector<platform::KeyFigures> figures;
    std::vector<platform::DayFigures> days;
    store->key_figures(0, figures, error);
    store->practice_days(60, "lesson2,passage", days, error);
    recorded = !figures.empty() || !days.empty();
    // The adaptive course's walk back over its keys, into its tally.
    lessons::CourseTally tally;
    store->course_keys(
        "adaptive", "adaptive-start", [&](const platform::RecordedKey& k) { return tally.add(k); },
        error);
    lessons::course_state(tally.letters_asked(), tally.presses(), 30);
    platform::PracticeLine line;
    line.activity = "lesson2";
    line.keys = {
        {.expected = 128, .typed = 't', .correct = true, .interval_ms = 300},
        {.expected = 129, .typed = 'x', .correct = false, .interval_ms = 200},
        {.expected = 129, .typed = 'y', .correct = false, .interval_ms = 9000, .extra = true}};
    store->write_line(line, error);
    store->key_figures(0, figures, error);
  }
  store.reset();
  if (recorded) {
    // The heat map's keyboard picture is kept in the fuzzer's own folder.
    static const harness::HeadlessScreen* const screen =
        new harness::HeadlessScreen(harness::HeadlessOptions{.program_dir = dir.string() + "/"});
    (void)screen;
    lessons::set_practice_record_path(path);
    draw_view(lessons::show_heat_map);
    draw_view(lessons::show_progress_plots);
    lessons::close_practice_record();
  }
  std::filesystem::remove_all(dir);
  return 0;
}

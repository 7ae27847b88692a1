// SPDX-License-Identifier: GPL-2.0-or-later
// A practice record of any bytes is opened, read by the views' queries and
// written to without fault: a file that is no sound record is set aside.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/practice_store.h"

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
  if (store) {
    std::vector<platform::KeyFigures> figures;
    std::vector<platform::DayFigures> days;
    store->key_figures(0, figures, error);
    store->practice_days(60, "lesson2,passage", days, error);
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
  std::filesystem::remove_all(dir);
  return 0;
}

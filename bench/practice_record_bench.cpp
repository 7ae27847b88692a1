// SPDX-License-Identifier: GPL-2.0-or-later
// The practice record over a year of daily practice (365 days of 78 lines
// of 35 keys: about a million keys): writing one line's record, the queries
// of the views, and opening the heat map and the plots whole on the
// headless screen, from reading the record to the finished picture.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/record_rows.h"
#include "display/keyboard_map.h"
#include "lessons/practice_record.h"
#include "lessons/progress/progress_views.h"
#include "platform/practice_store.h"
#include "platform/wall_clock.h"
#include "tests/harness/headless_screen.h"
#include "toolkit/toolkit_style.h"

namespace {

constexpr int kDays = 365;
constexpr int kLinesPerDay = 78;
constexpr int kKeysPerLine = 35;
using bench_record::kToday;

const std::filesystem::path& bench_dir() {
  static const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kaviron-bench-" + std::to_string(::getpid()));
  return dir;
}

// The year's record, made once: the tables through the program's store,
// the rows (with the figures of each day that the store keeps beside them)
// in one transaction.
const std::string& year_record() {
  static const std::string path = [] {
    std::filesystem::create_directories(bench_dir());
    const std::string p = (bench_dir() / "year.sqlite").string();
    std::filesystem::remove(p);
    bench_record::RecordRows rows(p);
    sqlite3_stmt* key_day = nullptr;
    sqlite3_prepare_v2(rows.db(), "INSERT INTO practice_key_days VALUES (?1, ?2, ?3, ?4, ?5)", -1,
                       &key_day, nullptr);
    uint32_t seed = 12345;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    int64_t id = 0;
    for (int32_t day = kToday - kDays + 1; day <= kToday; ++day) {
      struct Sum {
        int asked = 0, wrong = 0, right_ms = 0;
      } sums[256];
      for (int l = 0; l < kLinesPerDay; ++l) {
        ++id;
        int errors = 0, duration = 0;
        for (int k = 0; k < kKeysPerLine; ++k) {
          const int code = next() % 6 == 0 ? 32 : 128 + static_cast<int>(next() % 27);
          const bool right = next() % 20 != 0;
          const int interval = 150 + static_cast<int>(next() % 300);
          errors += right ? 0 : 1;
          duration += interval;
          ++sums[code].asked;
          sums[code].wrong += right ? 0 : 1;
          sums[code].right_ms += right ? interval : 0;
          rows.add_key(id, k, code, right ? 't' : '1', right, interval);
        }
        rows.add_line(id, day, "lesson2", kKeysPerLine, errors, duration, kKeysPerLine - errors,
                      duration);
      }
      for (int code = 0; code < 256; ++code) {
        if (sums[code].asked == 0) continue;
        sqlite3_reset(key_day);
        sqlite3_bind_int(key_day, 1, day);
        sqlite3_bind_int(key_day, 2, code);
        sqlite3_bind_int(key_day, 3, sums[code].asked);
        sqlite3_bind_int(key_day, 4, sums[code].wrong);
        sqlite3_bind_int(key_day, 5, sums[code].right_ms);
        sqlite3_step(key_day);
      }
    }
    sqlite3_finalize(key_day);
    return p;
  }();
  return path;
}

platform::PracticeLine forty_key_line() {
  platform::PracticeLine line;
  line.started_at = platform::kHeadlessWallClockStart;
  line.day = kToday;
  line.activity = "lesson2";
  for (int i = 0; i < 40; ++i) {
    line.keys.push_back({.expected = static_cast<uint8_t>(128 + i % 27),
                         .typed = 't',
                         .correct = i % 9 != 0,
                         .interval_ms = 280});
  }
  line.duration_ms = 40 * 280;
  return line;
}

// Each line written in its own transaction, synced to the disk, into the
// year's record (on the file system that holds the temporary folder).
void BM_WriteLineRecord(benchmark::State& state) {
  std::string error;
  auto store = platform::PracticeStore::open(year_record(), error);
  const platform::PracticeLine line = forty_key_line();
  for (auto _ : state) {
    if (!store->write_line(line, error)) state.SkipWithError(error.c_str());
  }
}
BENCHMARK(BM_WriteLineRecord)->Unit(benchmark::kMillisecond);

void BM_HeatMapQuery(benchmark::State& state) {
  std::string error;
  auto store = platform::PracticeStore::open(year_record(), error);
  std::vector<platform::KeyFigures> figures;
  for (auto _ : state) store->key_figures(kToday - 29, figures, error);
  state.counters["codes"] = static_cast<double>(figures.size());
}
BENCHMARK(BM_HeatMapQuery)->Unit(benchmark::kMillisecond);

void BM_PlotsQuery(benchmark::State& state) {
  std::string error;
  auto store = platform::PracticeStore::open(year_record(), error);
  std::vector<platform::DayFigures> days;
  for (auto _ : state)
    store->practice_days(60, "drill,lesson2,lesson3,weak-keys,passage,lesson4", days, error);
  state.counters["days"] = static_cast<double>(days.size());
}
BENCHMARK(BM_PlotsQuery)->Unit(benchmark::kMillisecond);

// A view opened from the record as the program opens it: the record opened
// afresh (as after start-up), read, and the screen drawn; an Esc closes it.
template <void (*View)()>
void BM_OpenView(benchmark::State& state) {
  const std::string record = year_record();
  const std::string script = (bench_dir() / "view.keys").string();
  {
    std::ofstream keys(script);
    for (int i = 0; i < 200000; ++i) keys << "key Esc\n";
  }
  harness::HeadlessScreen screen(
      harness::HeadlessOptions{.key_script = script, .program_dir = bench_dir().string() + "/"});
  toolkit::init_toolkit_geometry();
  for (auto _ : state) {
    lessons::set_practice_record_path(record);
    View();
  }
}
BENCHMARK(BM_OpenView<lessons::show_heat_map>)
    ->Name("BM_OpenHeatMap")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenView<lessons::show_progress_plots>)
    ->Name("BM_OpenProgressPlots")
    ->Unit(benchmark::kMillisecond);

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// The adaptive course: a simulated learner over 5,000 keys (how many letters
// the course opens per 1,000 keys, and the weakest letter's share of each
// line against the share the model alone gives it), the time to make a
// line, and the time to read the course's state from a year's record.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/record_rows.h"
#include "display/keyboard_map.h"
#include "lessons/adaptive/course_letters.h"
#include "lessons/adaptive/course_line.h"
#include "lessons/adaptive/course_record.h"
#include "lessons/practice_record.h"
#include "platform/practice_store.h"
#include "platform/wall_clock.h"

namespace {

using bench_record::kToday;

std::filesystem::path bench_file(const std::string& name) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("kaviron-course-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir / name;
}

// A learner whose every letter starts slow and unsure and gets quicker and
// surer the more it is pressed, each letter at a pace of its own.
class SimulatedLearner {
 public:
  explicit SimulatedLearner(uint64_t seed) : seed_(seed) {}

  // The keys of a typed line, each judged and timed as the drill records it.
  platform::PracticeLine type(const std::string& line) {
    platform::PracticeLine typed;
    typed.activity = "adaptive";
    typed.day = kToday;
    typed.started_at = platform::kHeadlessWallClockStart;
    for (const char c : line) {
      const uint8_t code = keymap::display_code_of(static_cast<uint8_t>(c));
      const int place = lessons::course_place_of(code);
      const int n = place >= 0 ? presses_[place]++ : 1000;
      const double slowness = place >= 0 ? 1.0 + 0.03 * place : 1.0;
      const double mean_ms = 260.0 + 900.0 * slowness * std::exp(-n / 120.0);
      const double miss = 0.01 + 0.2 * std::exp(-n / 80.0);
      const bool right = unit() >= miss;
      const int interval = static_cast<int>(mean_ms * (0.8 + 0.4 * unit()));
      typed.keys.push_back({.expected = code,
                            .typed = static_cast<uint8_t>(right ? c : '1'),
                            .correct = right,
                            .interval_ms = interval});
      typed.duration_ms += interval;
    }
    return typed;
  }

 private:
  double unit() {
    seed_ = seed_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<double>(seed_ >> 11) / 9007199254740992.0;
  }

  uint64_t seed_;
  int presses_[lessons::kCourseLetterCount] = {};
};

double share_in(const std::string& line, char key) {
  int letters = 0, of_key = 0;
  for (const char c : line) {
    if (c == ' ') continue;
    ++letters;
    of_key += c == key ? 1 : 0;
  }
  return letters > 0 ? static_cast<double>(of_key) / letters : 0.0;
}

bool write(const platform::PracticeLine& line) {
  return lessons::use_practice_record([&](platform::PracticeStore& store, std::string& error) {
    return store.write_line(line, error);
  });
}

// 5,000 keys of the course: each line made for the state the record shows,
// typed by the learner and written to the record as the drill writes it.
void BM_SimulatedLearner(benchmark::State& state) {
  std::vector<double> open_at(6, 0.0);
  double weakest_share = 0.0, model_share = 0.0;
  int lines = 0;
  for (auto _ : state) {
    const std::filesystem::path record = bench_file("learner.sqlite");
    std::filesystem::remove(record);
    lessons::set_practice_record_path(record.string());
    SimulatedLearner learner(42);
    int keys = 0;
    uint64_t seed = 1;
    lines = 0;
    weakest_share = model_share = 0.0;
    open_at.assign(6, 0.0);
    while (keys < 5000) {
      const lessons::CourseState course = lessons::read_course_state(lessons::kDefaultTargetWpm);
      const std::string line = lessons::make_course_line({.unlocked = course.unlocked,
                                                          .newest = course.newest(),
                                                          .weakest = course.weakest,
                                                          .seed = seed++});
      const std::string plain = lessons::make_course_line(
          {.unlocked = course.unlocked, .newest = -1, .weakest = -1, .seed = seed++});
      const char weakest = lessons::kCourseKeys[course.weakest];
      weakest_share += share_in(line, weakest);
      model_share += share_in(plain, weakest);
      ++lines;
      if (!write(learner.type(line))) state.SkipWithError("the record cannot be written");
      const int before = keys / 1000;
      keys += static_cast<int>(line.size());
      const int after = std::min(keys / 1000, 5);
      for (int k = before + 1; k <= after; ++k) {
        open_at[static_cast<size_t>(k)] =
            lessons::read_course_state(lessons::kDefaultTargetWpm).unlocked;
      }
    }
    lessons::close_practice_record();
  }
  for (int k = 1; k <= 5; ++k) {
    state.counters["open_at_" + std::to_string(k) + "k"] = open_at[static_cast<size_t>(k)];
  }
  state.counters["added_per_1k_keys"] = (open_at[5] - lessons::kFirstCourseLetters) / 5.0;
  state.counters["weakest_share"] = weakest_share / lines;
  state.counters["weakest_model_share"] = model_share / lines;
}
BENCHMARK(BM_SimulatedLearner)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MakeCourseLine(benchmark::State& state) {
  const int unlocked = static_cast<int>(state.range(0));
  uint64_t seed = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lessons::make_course_line(
        {.unlocked = unlocked, .newest = unlocked - 1, .weakest = 2, .seed = seed++}));
  }
}
BENCHMARK(BM_MakeCourseLine)->Arg(6)->Arg(27)->Unit(benchmark::kMicrosecond);

// A year of practice: every day 60 drill and passage lines of 35 keys and 20
// lines of the course with every letter open, made by the course's own line
// maker; the course was started once, at the year's beginning.
const std::string& course_year() {
  static const std::string path = [] {
    const std::string p = bench_file("course-year.sqlite").string();
    std::filesystem::remove(p);
    bench_record::RecordRows rows(p);
    int64_t id = 0;
    uint64_t seed = 7;
    const auto add_line = [&](int32_t day, const char* activity, const std::string& text) {
      ++id;
      for (size_t k = 0; k < text.size(); ++k) {
        rows.add_key(id, static_cast<int>(k),
                     keymap::display_code_of(static_cast<uint8_t>(text[k])), text[k],
                     (id + static_cast<int64_t>(k)) % 23 != 0,
                     250 + static_cast<int>((id * 7 + static_cast<int64_t>(k) * 13) % 200));
      }
      const int characters = static_cast<int>(text.size());
      rows.add_line(id, day, activity, characters, 0, 300 * characters, 0, 0);
    };
    add_line(kToday - 364, lessons::kCourseStartActivity, "");
    for (int32_t day = kToday - 364; day <= kToday; ++day) {
      for (int l = 0; l < 60; ++l)
        add_line(day, l % 2 ? "lesson2" : "passage", "asdf jkl; asdf ghgh tyty ruru ,x.z bnb");
      for (int l = 0; l < 20; ++l) {
        add_line(day, "adaptive",
                 lessons::make_course_line({.unlocked = 27,
                                            .newest = 26,
                                            .weakest = static_cast<int>(seed % 27),
                                            .seed = seed}));
        ++seed;
      }
    }
    return p;
  }();
  return path;
}

// The record open (as after the first read of a run), the state read anew.
void BM_ReadCourseStateOfAYear(benchmark::State& state) {
  lessons::set_practice_record_path(course_year());
  int unlocked = 0;
  for (auto _ : state) unlocked = lessons::read_course_state(lessons::kDefaultTargetWpm).unlocked;
  state.counters["open"] = unlocked;
  lessons::close_practice_record();
}
BENCHMARK(BM_ReadCourseStateOfAYear)->Unit(benchmark::kMillisecond);

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// The real program on the headless backend from a key script, timed as a
// whole process: the title, lesson 1's alphabetical pass (27 letters) and
// out, against the program's own clock (how many times real time the replay
// runs), and the bare start of "kaviron __WhichCommands".
#include <benchmark/benchmark.h>
#include <sys/wait.h>

#include <chrono>
#include <string>

#include "lessons/alphabet_table.h"
#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"

namespace {

double run_ms(const std::vector<std::string>& words, const std::string& dir) {
  const auto start = std::chrono::steady_clock::now();
  const int pid = harness::spawn_process(words, nullptr, dir + "out", dir + "err");
  int status = 0;
  ::waitpid(pid, &status, 0);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// The program's clock when it ended, from the event log.
double program_ms(const std::string& events) {
  const size_t exit = events.rfind(" exit");
  if (exit == std::string::npos) return 0;
  const size_t line = events.rfind('\n', exit);
  return std::stod(events.substr(line == std::string::npos ? 0 : line + 1));
}

void BM_HeadlessLessonOneReplay(benchmark::State& state) {
  const std::string dir = harness::scratch_dir("bench-replay");
  std::string letters;
  for (int i = 0; i < lessons::kAlphabetLetters; ++i) letters += lessons::alphabet_table[i].key;
  // Past the title, lesson 1, its two text screens, the whole alphabet, then
  // the arrow that skips the random pass and Exit.
  harness::write_text_file(dir + "script.keys",
                           script::kPastTitle + "type 1\nkey Enter\nkey Enter\nkey Enter\ntype " +
                               letters + "\nkey Right\nwait 100\n" + script::kExit);
  // A first run writes the keyboard picture's cache, as a learner's first run does.
  const std::vector<std::string> words{
      KAVIRON_BINARY, "--headless",        "--dir",    dir,
      "--keys",       dir + "script.keys", "--events", dir + "events.log"};
  run_ms(words, dir);
  double wall = 0;
  for (auto _ : state) wall += run_ms(words, dir);
  const double program = program_ms(harness::read_text_file(dir + "events.log"));
  const double wall_per_run = wall / static_cast<double>(state.iterations());
  state.counters["program_ms"] = program;
  state.counters["wall_ms"] = wall_per_run;
  state.counters["times_real_time"] = wall_per_run > 0 ? program / wall_per_run : 0;
}
BENCHMARK(BM_HeadlessLessonOneReplay)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_ProcessStartWhichCommands(benchmark::State& state) {
  const std::string dir = harness::scratch_dir("bench-start");
  for (auto _ : state) run_ms({KAVIRON_BINARY, "__WhichCommands"}, dir);
}
BENCHMARK(BM_ProcessStartWhichCommands)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace

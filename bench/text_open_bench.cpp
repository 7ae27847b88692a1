// SPDX-License-Identifier: GPL-2.0-or-later
// Opening a UTF-8 text file of pointed Hebrew (Psalm 23 over and over) of
// 10 KB, 1 MB and 10 MB in the editor: the time of the open in process, the
// most resident memory it took beyond the empty editor, and the same open
// in the real program as a whole process against a run that only enters
// the editor and leaves.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "document/document.h"
#include "document/document_file.h"
#include "document/text_file.h"
#include "lessons/document_messages.h"
#include "tests/harness/headless_screen.h"
#include "tests/harness/program_run.h"
#include "tests/harness/psalm_text.h"
#include "tests/harness/script_steps.h"

namespace {

// The psalm's pointed lines, repeated up to about bytes.
std::string psalm_text(long bytes) {
  const std::string psalm = harness::psalm_23_text();
  std::string text;
  while (static_cast<long>(text.size() + psalm.size()) <= bytes) text += psalm;
  return text + psalm.substr(0, psalm.rfind('\n', static_cast<size_t>(bytes) - text.size()) + 1);
}

// 10 KB, 1 MB and 10 MB.
void text_sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(10 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
}

long status_kb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == field) {
      long kb = 0;
      status >> kb;
      return kb;
    }
  }
  return 0;
}

// Starts counting the peak of resident memory afresh from what is resident now.
void reset_peak_resident() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_OpenTextFileInProcess(benchmark::State& state) {
  const long bytes = state.range(0);
  const std::string dir = harness::scratch_dir("bench-text-open-" + std::to_string(bytes));
  const std::string path = dir + "text.txt";
  harness::write_text_file(path, psalm_text(bytes));
  // A file cut at the most lines asks for Enter each time it is opened.
  std::string keys;
  for (int64_t i = 0; i <= state.max_iterations; ++i) keys += "key Enter\n";
  harness::write_text_file(dir + "script.keys", keys);
  harness::HeadlessScreen screen(
      harness::HeadlessOptions{.key_script = dir + "script.keys", .program_dir = dir});
  {
    doc::Document document;
    // The first open, into the empty document, is the one whose memory counts.
    malloc_trim(0);
    const long resident_before = status_kb("VmRSS:");
    reset_peak_resident();
    bool opened = doc::read_document(document, path, lessons::document_messages());
    const long peak_extra_kb = status_kb("VmHWM:") - resident_before;
    for (auto _ : state)
      opened = doc::read_document(document, path, lessons::document_messages()) && opened;
    if (!opened) state.SkipWithError("the file did not open");
    state.counters["file_kb"] = static_cast<double>(bytes) / 1024;
    state.counters["lines"] = document.line_count();
    state.counters["peak_extra_kb"] = static_cast<double>(peak_extra_kb);
    // Of that, what the document itself holds: a record for every line.
    state.counters["document_kb"] =
        static_cast<double>(document.line_count()) * sizeof(doc::TextLine) / 1024;
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OpenTextFileInProcess)->Apply(text_sizes)->Iterations(20);

// The wall time of one run of the program. (Its peak resident memory cannot
// be told from here: a process spawned from this one starts with this one's
// peak.)
double run_program_ms(const std::string& dir, const std::string& script) {
  harness::write_text_file(dir + "script.keys", script);
  const auto start = std::chrono::steady_clock::now();
  const int pid = harness::spawn_process(
      {KAVIRON_BINARY, "--headless", "--dir", dir, "--keys", dir + "script.keys"}, nullptr,
      dir + "out", dir + "err");
  int status = 0;
  ::waitpid(pid, &status, 0);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// The real program: into the editor and out, with and without opening the
// file there (File, Open, the name typed over the pattern offered).
void BM_OpenTextFileInProgram(benchmark::State& state) {
  const long bytes = state.range(0);
  const std::string dir = harness::short_scratch_dir("open" + std::to_string(bytes >> 10));
  const std::string text = psalm_text(bytes);
  harness::write_text_file(dir + "t.txt", text);
  const std::string& to_editor = script::kToEditor;
  // A file cut at the most lines asks for Enter once it is in.
  const std::string open =
      script::open_file(dir + "t.txt") + (doc::parse_text_document(text).cut ? "key Enter\n" : "");
  const std::string& leave = script::kLeaveEditorAndExit;
  double empty_ms = 0, opened_ms = 0;
  for (auto _ : state) {
    empty_ms += run_program_ms(dir, to_editor + leave);
    opened_ms += run_program_ms(dir, to_editor + open + leave);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["empty_editor_ms"] = empty_ms / runs;
  state.counters["with_file_ms"] = opened_ms / runs;
  state.counters["extra_ms"] = (opened_ms - empty_ms) / runs;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OpenTextFileInProgram)->Apply(text_sizes)->Iterations(10);

}  // namespace

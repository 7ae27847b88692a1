// SPDX-License-Identifier: GPL-2.0-or-later
// Printing a 1000-line pointed document to a file on each of the eight
// printer models (the first five dot matrix) and as a PDF document: the wall
// time of the whole job, the bytes it produced, the band (the only bitmap
// the job holds, but for the PDF's page) and the job's peak heap: the most
// bytes it held at once beyond what was held before it, counted by the
// allocation operators of bench/heap_counter.cpp.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "bench/heap_counter.h"
#include "bench/thousand_lines.h"
#include "display/keyboard_map.h"
#include "document/document.h"
#include "document/document_file.h"
#include "editor/document_file.h"
#include "lessons/document_messages.h"
#include "platform/program_dirs.h"
#include "printing/print_job.h"
#include "printing/print_run.h"
#include "printing/printer_choice.h"
#include "printing/printer_port.h"
#include "tests/harness/headless_screen.h"
#include "toolkit/toolkit_style.h"

namespace {

void BM_PrintThousandLines(benchmark::State& state) {
  const int model = static_cast<int>(state.range(0));
  char folder[] = "/tmp/kaviron-print-bench-XXXXXX";
  if (!mkdtemp(folder)) {
    state.SkipWithError("no scratch folder");
    return;
  }
  const std::string dir = std::string(folder) + "/";
  std::ofstream(dir + "PORTS.INI") << "LPT1=job.prn\n";
  // Every key check lets a millisecond of the virtual clock pass: the
  // script lasts longer than any job.
  std::ofstream(dir + "script.keys") << "wait 1000000000\n";
  harness::HeadlessScreen screen(
      harness::HeadlessOptions{.key_script = dir + "script.keys", .program_dir = dir});
  toolkit::init_toolkit_geometry();
  platform::program_dir = dir;
  platform::fonts_dir = std::string(KAVIRON_SOURCE_DIR) + "/data/FONTS/";
  const printing::PrinterChoice printer{.model = model, .port = 0};
  doc::Document document;
  thousand_lines(document);

  // The band the job will hold: set up once, outside the timing.
  long band = 0, peak = 0;
  {
    printing::PrintJob job(document, printer);
    if (printing::start_print_job(job) &&
        printing::set_up_print_font(job, printing::print_font_base_name())) {
      band = job.band.size() + (job.row_buffer ? 2L * job.band.row_bytes : 0);
    }
    printing::end_print_job(job);
  }
  for (auto _ : state) {
    const long before = bench_heap::held_bytes();
    bench_heap::restart_peak();
    printing::PrintJob job(document, printer);
    printing::run_print_job(job);
    printing::end_print_job(job);
    peak = std::max(peak, bench_heap::peak_bytes() - before);
  }
  struct stat st {};
  stat((dir + "job.prn").c_str(), &st);
  state.counters["bytes"] = static_cast<double>(st.st_size);
  state.counters["band_bytes"] = static_cast<double>(band);
  state.counters["job_peak_heap"] = static_cast<double>(peak);
  state.SetLabel(printing::kPrinterCodes[model]);
  std::remove((dir + "job.prn").c_str());
  std::remove((dir + "PORTS.INI").c_str());
  std::remove((dir + "script.keys").c_str());
  rmdir(folder);
}
BENCHMARK(BM_PrintThousandLines)
    ->DenseRange(0, 7)
    ->Arg(printing::kPdfPrinter)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// The preview of a 1000-line pointed document (38 pages) on the Epson
// 24-pin, the LaserJet and the PDF document: the time from Preview to its
// first page on the screen (the print menu's handler, left by an Esc at
// once), the time of a page turn (a page laid out and drawn), and what the
// preview holds: at its peak, all of it (counted by bench/heap_counter.cpp,
// which the memory budget's blocks go through too), and of that what it
// takes from the memory budget (the page image, the band and the saved
// screen).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/heap_counter.h"
#include "bench/thousand_lines.h"
#include "display/keyboard_map.h"
#include "display/kit.h"
#include "document/document.h"
#include "document/document_file.h"
#include "platform/platform.h"
#include "platform/program_dirs.h"
#include "printing/page_geometry.h"
#include "printing/preview_view.h"
#include "printing/print_job.h"
#include "printing/print_preview.h"
#include "printing/printer_choice.h"
#include "tests/harness/headless_screen.h"
#include "toolkit/toolkit_style.h"

namespace {

// A scratch folder with PORTS.INI and a key script of Esc presses, one for
// each time the preview is opened; gone when the bench is.
class PreviewBench {
 public:
  explicit PreviewBench(int runs) {
    char folder[] = "/tmp/kaviron-preview-bench-XXXXXX";
    if (mkdtemp(folder)) dir_ = std::string(folder) + "/";
    std::ofstream(dir_ + "PORTS.INI") << "LPT1=job.prn\n";
    {
      std::ofstream script(dir_ + "script.keys");
      for (int i = 0; i < runs; ++i) script << "key Esc\n";
    }
    screen_ = std::make_unique<harness::HeadlessScreen>(
        harness::HeadlessOptions{.key_script = dir_ + "script.keys", .program_dir = dir_});
    toolkit::init_toolkit_geometry();
    platform::program_dir = dir_;
    platform::fonts_dir = std::string(KAVIRON_SOURCE_DIR) + "/data/FONTS/";
    thousand_lines(document);
  }
  ~PreviewBench() {
    screen_.reset();
    std::remove((dir_ + "PORTS.INI").c_str());
    std::remove((dir_ + "script.keys").c_str());
    rmdir(dir_.c_str());
  }
  bool ready() const { return !dir_.empty(); }

  doc::Document document;

 private:
  std::string dir_;
  std::unique_ptr<harness::HeadlessScreen> screen_;
};

constexpr int kOpenings = 20;

void BM_PreviewFirstPage(benchmark::State& state) {
  PreviewBench bench(kOpenings);
  if (!bench.ready()) {
    state.SkipWithError("no scratch folder");
    return;
  }
  printing::PrinterChoice printer{.model = static_cast<int>(state.range(0))};
  std::string note;
  long peak = 0;
  for (auto _ : state) {
    const long before = bench_heap::held_bytes();
    bench_heap::restart_peak();
    printing::print_preview(bench.document, printer, note);
    peak = std::max(peak, bench_heap::peak_bytes() - before);
  }
  state.counters["peak_kb"] = static_cast<double>(peak) / 1024;
  state.SetLabel(printing::kPrinterCodes[printer.model]);
}
BENCHMARK(BM_PreviewFirstPage)
    ->Arg(0)
    ->Arg(5)
    ->Arg(printing::kPdfPrinter)
    ->Iterations(kOpenings)
    ->Unit(benchmark::kMillisecond);

void BM_PreviewPageTurn(benchmark::State& state) {
  PreviewBench bench(0);
  if (!bench.ready()) {
    state.SkipWithError("no scratch folder");
    return;
  }
  const printing::PrinterChoice printer{.model = static_cast<int>(state.range(0))};
  const bool zoomed = state.range(1) != 0;
  printing::PrintJob job(bench.document, printer);
  const long free_before = platform::free_memory_bytes();
  if (!printing::start_preview_job(job)) {
    state.SkipWithError("the preview could not start");
    return;
  }
  // What the preview takes from the budget: its job's, and the whole
  // screen it saves.
  const long budget_bytes = free_before - platform::free_memory_bytes() +
                            static_cast<long>(kit::imagesize(0, 0, kit::getmaxx(), kit::getmaxy()));
  printing::PreviewState view{.pages = printing::page_count(bench.document)};
  if (zoomed) printing::zoom_preview(view, job.page, true);
  for (auto _ : state) {
    view.page = view.page % view.pages + 1;
    printing::render_page(job, view.page);
    printing::draw_preview(job.page, view,
                           printing::preview_status(job, view.page, view.pages, view.zoomed));
  }
  state.counters["pages"] = view.pages;
  state.counters["page_image_kb"] = static_cast<double>(job.page.size()) / 1024;
  state.counters["budget_kb"] = static_cast<double>(budget_bytes) / 1024;
  state.SetLabel(std::string(printing::kPrinterCodes[printer.model]) +
                 (zoomed ? " at 100%" : " whole page"));
}
BENCHMARK(BM_PreviewPageTurn)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({5, 0})
    ->Args({5, 1})
    ->Args({printing::kPdfPrinter, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
#include "printing/print_preview.h"

#include <memory>

#include "display/kit.h"
#include "printing/preview_view.h"
#include "printing/print_menu.h"
#include "printing/print_run.h"
#include "printing/printer_commands.h"
#include "printing/printer_definition.h"
#include "printing/printer_table.h"
#include "toolkit/boxes.h"
#include "toolkit/key_input.h"

namespace printing {
namespace {

using toolkit::MenuResult;

constexpr int kNotEnoughMemory = 10;

// How the preview was left.
enum class PreviewEnd { kBack, kPrint };

// The whole screen, saved before the preview covers it and put back after.
struct AreaRelease {
  void operator()(void* image) const { toolkit::release_screen_area(image); }
};
using SavedScreen = std::unique_ptr<void, AreaRelease>;

SavedScreen save_whole_screen() {
  uint32_t size = 0;
  return SavedScreen(toolkit::save_screen_area({0, 0, kit::getmaxx(), kit::getmaxy()},
                                               toolkit::SaveMode::kAlways, size));
}

// A name with its runs of blanks made one (the printer list lines its
// names up with them).
std::string single_spaced(const char* name) {
  std::string text;
  for (const char* c = name; *c; ++c) {
    if (*c != ' ' || text.empty() || text.back() != ' ') text += *c;
  }
  return text;
}

void show_page(PrintJob& job, const PreviewState& state) {
  render_page(job, state.page);
  draw_preview(job.page, state, preview_status(job, state.page, state.pages, state.zoomed));
}

PreviewEnd run_preview(PrintJob& job) {
  PreviewState state{.pages = page_count(job.document)};
  show_page(job, state);
  for (;;) {
    const toolkit::Key key = toolkit::read_key();
    if (key.is(toolkit::kEsc)) return PreviewEnd::kBack;
    if (key.is(toolkit::kEnter)) return PreviewEnd::kPrint;
    const int page = state.page;
    const bool zoomed = state.zoomed;
    const int scroll_x = state.scroll_x, scroll_y = state.scroll_y;
    if (key.is('+') || key.is('=')) {
      zoom_preview(state, job.page, true);
    } else if (key.is('-')) {
      zoom_preview(state, job.page, false);
    } else if (key.is_extended(toolkit::kPageDown)) {
      state.page = std::min(state.page + 1, state.pages);
    } else if (key.is_extended(toolkit::kPageUp)) {
      state.page = std::max(state.page - 1, 1);
    } else if (key.is_extended(toolkit::kLeft)) {
      scroll_preview(state, job.page, -1, 0);
    } else if (key.is_extended(toolkit::kRight)) {
      scroll_preview(state, job.page, 1, 0);
    } else if (key.is_extended(toolkit::kUp)) {
      scroll_preview(state, job.page, 0, -1);
    } else if (key.is_extended(toolkit::kDown)) {
      scroll_preview(state, job.page, 0, 1);
    }
    if (state.page != page) {
      show_page(job, state);
    } else if (state.zoomed != zoomed || state.scroll_x != scroll_x || state.scroll_y != scroll_y) {
      draw_preview(job.page, state, preview_status(job, state.page, state.pages, state.zoomed));
    }
  }
}

}  // namespace

bool start_preview_job(PrintJob& job) {
  job.output = JobOutput::kPreview;
  if (is_pdf(job.printer.model)) {
    clear_printer_commands(job.commands);
  } else if (!load_printer_definition(job)) {
    return false;
  }
  return set_up_print_font(job, print_font_base_name());
}

std::string preview_status(const PrintJob& job, int page, int pages, bool zoomed) {
  const bool draft = job.printer.draft && is_dot_matrix(job.printer.model);
  return "Page " + std::to_string(page) + " of " + std::to_string(pages) + "   " +
         single_spaced(printer_model_entry(job.printer.model).name) + "   " +
         (draft ? "Draft mode" : "Letter quality") + "   " + (zoomed ? "100%" : "Whole page");
}

MenuResult print_preview(const doc::Document& document, PrinterChoice& printer, std::string& note,
                         const PrintReports& reports) {
  if (printer.model == kNoPrinter) {
    select_printer(printer);
    if (printer.model == kNoPrinter) return MenuResult::kStay;
  }
  PreviewEnd end = PreviewEnd::kBack;
  {
    const SavedScreen saved = save_whole_screen();
    if (!saved) {
      reports.error(kNotEnoughMemory, "preview");
      return MenuResult::kStay;
    }
    PrintJob job(document, printer, reports);
    if (!start_preview_job(job)) return MenuResult::kStay;
    end = run_preview(job);
    kit::putimage(0, 0, saved.get(), kit::kCopyPut);
  }
  // The preview's memory is given back before the job that prints.
  if (end == PreviewEnd::kPrint) return print_now(document, printer, note, reports);
  return MenuResult::kStay;
}

}  // namespace printing

// SPDX-License-Identifier: GPL-2.0-or-later
// Preview from the print menu: its screens, whole and at printer dots;
// paging over a document of two pages; Enter printing what Print now
// prints; Esc leaving no output and the print menu as it was; and a
// preview that has too little memory saying so while printing goes on.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "printing/print_menu.h"
#include "printing/printer_choice.h"
#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"
#include "tests/printing/print_job_fixture.h"

namespace {

using printing_test::JobBench;
using toolkit::MenuResult;

// The print menu's fourth item.
const std::string kPreview = "type 4\nkey Enter\nwait 100\n";

// Whether two screenshots of the bench are the same picture.
bool same_shots(const JobBench& bench, const std::string& a, const std::string& b) {
  const std::string first = harness::read_text_file(bench.dir() + a + ".png");
  return !first.empty() && first == harness::read_text_file(bench.dir() + b + ".png");
}

TEST(PrintPreview, ThePageWholeAndAtPrinterDots) {
  struct Case {
    const char* golden;
    int model;
    bool draft;
    bool ega;
    std::string keys;
  };
  const Case cases[] = {
      {"preview_epson24_whole", 0, false, false, ""},
      {"preview_epson24_dots", 0, false, false, "type +\n"},
      {"preview_epson9_draft_dots", 2, true, false, "type +\nkey Left\nkey Down\n"},
      {"preview_laserjet_whole_ega", 5, false, true, ""},
  };
  for (const Case& c : cases) {
    JobBench bench("preview-screen", {.model = c.model,
                                      .draft = c.draft,
                                      .keys = kPreview + c.keys +
                                              "wait 50\nshot $DIR/preview.png\nkey Esc\nkey Esc\n",
                                      .ega = c.ega});
    bench.psalm_four_times();
    EXPECT_EQ(bench.print_menu(), MenuResult::kStay) << c.golden;
    EXPECT_EQ(harness::compare_with_golden(bench.dir() + "preview.png", c.golden), "");
    EXPECT_TRUE(bench.reports().empty()) << c.golden;
  }
}

TEST(PrintPreview, PagesTurnOverTheDocumentAndStopAtItsEnds) {
  JobBench bench(
      "preview-paging",
      {.model = 0,
       .keys = kPreview + "shot $DIR/first.png\nkey PgDn\nwait 50\nshot $DIR/second.png\n"
                          "key PgDn\nwait 50\nshot $DIR/still-second.png\nkey PgUp\nwait 50\n"
                          "shot $DIR/first-again.png\nkey PgUp\nwait 50\n"
                          "shot $DIR/still-first.png\nkey Esc\nkey Esc\n"});
  bench.psalm_four_times();
  bench.print_menu();
  EXPECT_EQ(harness::compare_with_golden(bench.dir() + "second.png", "preview_epson24_page2"), "");
  EXPECT_FALSE(same_shots(bench, "first", "second"));
  EXPECT_TRUE(same_shots(bench, "second", "still-second"));
  EXPECT_TRUE(same_shots(bench, "first", "first-again"));
  EXPECT_TRUE(same_shots(bench, "first", "still-first"));
}

// Enter in the preview, after a page turn and a zoom, prints the bytes
// that Print now prints, and closes the print menu with its note.
TEST(PrintPreview, EnterPrintsWhatPrintNowPrints) {
  for (int model : {0, 5}) {
    // The job's key checks let the virtual clock run: the script waits on.
    const std::string after = "wait 600000\n";
    JobBench print_now("preview-print-now", {.model = model, .keys = "key Enter\n" + after});
    print_now.psalm_four_times();
    EXPECT_EQ(print_now.print_menu(), MenuResult::kClose);
    const std::string expected = harness::read_text_file(print_now.dir() + "job.prn");
    ASSERT_GT(expected.size(), 1000u);

    JobBench preview("preview-enter",
                     {.model = model, .keys = kPreview + "key PgDn\ntype +\nkey Enter\n" + after});
    preview.psalm_four_times();
    EXPECT_EQ(preview.print_menu(), MenuResult::kClose) << model;
    EXPECT_TRUE(harness::read_text_file(preview.dir() + "job.prn") == expected) << model;
    EXPECT_EQ(preview.note(), "Printed to " + preview.dir() + "job.prn");
    EXPECT_TRUE(preview.reports().empty());
  }
}

// Esc goes back to the print menu with the screen as it was, and nothing
// was opened or written; with no printer chosen the preview asks for one.
TEST(PrintPreview, EscLeavesNoOutputAndThePrintMenuAsItWas) {
  struct Case {
    const char* what;
    int model;
    std::string keys;
  };
  const Case cases[] = {
      {"Epson 24-pin", 0, "key PgDn\ntype +\nkey Right\nkey Esc\n"},
      {"PDF document", printing::kPdfPrinter, "type +\nkey Esc\n"},
      {"no printer chosen, Esc in the list", printing::kNoPrinter, "key Esc\n"},
  };
  for (const Case& c : cases) {
    JobBench bench("preview-esc",
                   {.model = c.model,
                    .keys = std::string("type 4\nwait 100\nshot $DIR/before.png\nkey Enter\n") +
                            "wait 50\nshot $DIR/during.png\n" + c.keys +
                            "wait 50\nshot $DIR/after.png\nkey Esc\n",
                    .ports_ini = "LPT1=out/job.prn\n"});
    std::filesystem::create_directory(bench.dir() + "out");
    bench.psalm_four_times();
    EXPECT_EQ(bench.print_menu(), MenuResult::kStay) << c.what;
    EXPECT_TRUE(std::filesystem::is_empty(bench.dir() + "out")) << c.what;
    EXPECT_FALSE(same_shots(bench, "before", "during")) << c.what;
    EXPECT_TRUE(same_shots(bench, "before", "after")) << c.what;
    EXPECT_TRUE(bench.reports().empty()) << c.what;
    EXPECT_EQ(bench.printer().model, c.model) << c.what;
  }
}

// The program with a memory budget too small for a page image: the
// preview says so, and Print now prints both pages.
TEST(PrintPreview, TooLittleMemorySaysSoAndPrintingGoesOn) {
  const std::string dir = printing_test::program_folder_with_psalms("pmem");
  // Preview on the Epson 24-pin; the message confirmed, then Print now.
  const std::string keys = printing_test::keys_to_print_menu(dir, 0) + kPreview + "shot " + dir +
                           "message.png\nkey Enter\nwait 50\ntype 1\nkey Enter\nwait 30000\n" +
                           script::kLeaveEditorAndExit;
  const harness::RunResult run = harness::run_script(dir, keys, {"--memory", "500000"});
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(harness::compare_with_golden(dir + "message.png", "preview_not_enough_memory"), "");
  const page_test::Job job =
      page_test::interpret(page_test::Printer::kEpson24, harness::read_text_file(dir + "out.prn"));
  EXPECT_TRUE(job.errors.empty());
  EXPECT_EQ(job.pages.size(), 2u);
}

}  // namespace

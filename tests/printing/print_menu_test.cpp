// SPDX-License-Identifier: GPL-2.0-or-later
// The print menu from the keys: Print now (asking for a printer first when
// none is chosen), Print quality with the LaserJet's note, and Select
// printer with its port prompt.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "printing/print_menu.h"
#include "printing/printer_choice.h"
#include "printing/printer_port.h"
#include "tests/harness/golden.h"
#include "tests/printing/print_job_fixture.h"

namespace {

using printing_test::JobBench;
using toolkit::MenuResult;

// Runs the print menu on scripted keys and checks what it leaves behind: its result, the global
// printer, port and quality settings, the job's file and screenshots. A new JobBench for each case
// writes the key script and sets those globals before the menu opens, so no case starts from the
// choices of the one before. The menu reads its keys from that script, which therefore has to end
// by leaving the menu.
struct MenuRun {
  MenuResult result;
  bool printed;
};

MenuRun run_print_menu(JobBench& bench) {
  bench.document_file("PSALM23.KAV");
  const MenuResult result = bench.print_menu();
  return {result, platform::path_exists(bench.dir() + "job.prn")};
}

TEST(PrintMenu, PrintNowAsksForAPrinterFirst) {
  {
    // Esc in the printer list: back in the print menu, nothing printed.
    JobBench bench("menu-no-printer",
                   {.model = printing::kNoPrinter,
                    .keys = "key Enter\nshot $DIR/select.png\nkey Esc\nkey Esc\n"});
    const MenuRun run = run_print_menu(bench);
    EXPECT_EQ(run.result, MenuResult::kStay);
    EXPECT_FALSE(run.printed);
    EXPECT_EQ(bench.printer().model, printing::kNoPrinter);
    EXPECT_EQ(harness::compare_with_golden(bench.dir() + "select.png", "print_select_printer"), "");
  }
  {
    // The DeskJet, on the port offered: the job prints, the menu closes.
    JobBench bench("menu-deskjet", {.model = printing::kNoPrinter,
                                    .keys = "key Enter\ntype 7\nkey Enter\nkey Enter\n"});
    const MenuRun run = run_print_menu(bench);
    EXPECT_EQ(run.result, MenuResult::kClose);
    EXPECT_TRUE(run.printed);
    EXPECT_EQ(bench.printer().model, 6);
    const page_test::Job job = page_test::interpret(
        page_test::Printer::kPcl, harness::read_text_file(bench.dir() + "job.prn"));
    EXPECT_EQ(job.pages.size(), 1u);
    EXPECT_GT(job.compressed_rows, 0);
  }
}

// One Enter follows the screenshot, so the job has to start without the printer list coming up.
TEST(PrintMenu, PrintNowOnTheChosenPrinter) {
  JobBench bench("menu-print-now",
                 {.model = 0, .keys = "wait 100\nshot $DIR/menu.png\nkey Enter\n"});
  const MenuRun run = run_print_menu(bench);
  EXPECT_EQ(run.result, MenuResult::kClose);
  EXPECT_TRUE(run.printed);
  EXPECT_EQ(harness::compare_with_golden(bench.dir() + "menu.png", "print_menu"), "");
}

TEST(PrintMenu, PrintQuality) {
  struct Case {
    const char* what;
    int model;
    bool draft_before;
    std::string keys;
    bool draft_after;
  };
  const Case cases[] = {
      {"draft on a DeskJet is taken silently", 6, false, "type 2\nkey Enter\ntype 2\nkey Enter\n",
       true},
      {"letter quality on the Epson", 0, true, "type 2\nkey Enter\ntype 1\nkey Enter\n", false},
      {"the current item is the current quality", 2, true, "type 2\nkey Enter\nkey Enter\n", true},
      {"Esc changes nothing", 0, true, "type 2\nkey Enter\ntype 1\nkey Esc\n", true},
      {"the LaserJet only shows its note", 5, false,
       "type 2\nkey Enter\nwait 100\nshot $DIR/note.png\nkey Enter\n", false},
  };
  for (const Case& c : cases) {
    JobBench bench("quality",
                   {.model = c.model, .draft = c.draft_before, .keys = c.keys + "key Esc\n"});
    EXPECT_EQ(bench.print_menu(), MenuResult::kStay) << c.what;
    EXPECT_EQ(bench.printer().draft, c.draft_after) << c.what;
    if (c.model == 5) {
      EXPECT_EQ(harness::compare_with_golden(bench.dir() + "note.png", "print_laser_note"), "");
    }
  }
}

TEST(PrintMenu, SelectPrinterAndItsPort) {
  struct Case {
    const char* what;
    std::string keys;
    int model, port;
  };
  const Case cases[] = {
      {"COM2: selects port 5", "type 2\nkey Enter\ntype COM2:\nkey Enter\n", 1, 5},
      {"in lower case it is no port", "type 2\nkey Enter\ntype com2:\nkey Enter\n", 1, 0},
      {"without the colon neither", "type 2\nkey Enter\ntype COM2\nkey Del\nkey Enter\n", 1, 0},
      {"Esc at the prompt keeps the port", "type 8\nkey Enter\ntype COM1:\nkey Esc\n", 7, 0},
      {"Esc in the list changes nothing", "type 4\nkey Esc\n", printing::kNoPrinter, 0},
  };
  for (const Case& c : cases) {
    JobBench bench("select", {.model = printing::kNoPrinter,
                              .keys = "type 3\nkey Enter\n" + c.keys + "key Esc\n"});
    EXPECT_EQ(bench.print_menu(), MenuResult::kStay) << c.what;
    EXPECT_EQ(bench.printer().model, c.model) << c.what;
    EXPECT_EQ(bench.printer().port, c.port) << c.what;
  }
  JobBench bench("select-shot",
                 {.model = 4,
                  .keys = "type 3\nkey Enter\nkey Enter\nwait 100\nshot $DIR/port.png\n"
                          "key Enter\nkey Esc\n",
                  .port = 2});
  bench.print_menu();
  EXPECT_EQ(bench.printer().model, 4);
  EXPECT_EQ(bench.printer().port, 2);
  EXPECT_EQ(harness::compare_with_golden(bench.dir() + "port.png", "print_port_prompt"), "");
}

}  // namespace

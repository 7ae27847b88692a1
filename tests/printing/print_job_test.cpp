// SPDX-License-Identifier: GPL-2.0-or-later
// A print job's end: Esc between two lines, a printer that fails, a file
// that is missing; what reaches the printer and what the user is told.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "printing/printer_port.h"
#include "tests/printing/print_job_fixture.h"

namespace {

using printing_test::DocLine;
using printing_test::JobBench;
using printing_test::Report;

const std::vector<DocLine> kTwoLines = {{"avk"}, {"ah,"}};

// Esc pressed while the printer takes the first line's last byte: the job
// stops there. The first line reached the paper whole; of the second line
// at most its positioning and a graphics header got out (it is seen at the
// next key check), and no ink of it; the printer is reset, which drops a
// half-sent line; no form feed follows and nothing is reported.
TEST(PrintJob, EscBetweenTwoLinesStopsAfterTheFirst) {
  std::string one_line;
  {
    JobBench bench("one-line", {.model = 0});
    bench.document({kTwoLines[0]});
    one_line = bench.print();
  }
  // The page's end: an empty band's line feed, then the form feed.
  const size_t form_feed = one_line.rfind('\x0c');
  ASSERT_NE(form_feed, std::string::npos);
  ASSERT_EQ(one_line.substr(form_feed - 3, 3), "\x1bJ\x3c");
  const size_t first_line_end = form_feed - 3;

  // The printer is busy for a moment at the first line's last byte; the
  // program waits a second, during which Esc is pressed (each key check
  // lets a millisecond pass: the first line takes far less than 500).
  JobBench bench(
      "esc-between",
      {.model = 0, .keys = "wait 500\nkey Esc\n", .ports_ini = "LPT1=script:printer.script\n"});
  harness::write_text_file(
      bench.dir() + "printer.script",
      "0x90 for " + std::to_string(first_line_end - 1) + " bytes\n0x10 for 5 ms\n");
  bench.document(kTwoLines);
  bench.print();
  const std::string paper = harness::read_text_file(bench.dir() + "printer.script.out");
  ASSERT_GE(paper.size(), first_line_end);
  EXPECT_EQ(paper.substr(0, first_line_end), one_line.substr(0, first_line_end));
  const std::string rest = paper.substr(first_line_end);
  EXPECT_EQ(rest.find('\x0c'), std::string::npos);
  EXPECT_LT(rest.size(), 20u) << "more than a position and a header of the second line";
  const page_test::Job printed = bench.interpreted(paper);
  const page_test::Job alone = bench.interpreted(one_line);
  ASSERT_EQ(alone.pages.size(), 1u);
  EXPECT_TRUE(printed.pages.empty());
  EXPECT_TRUE(printed.ink_after_last_page);
  EXPECT_TRUE(printed.unfinished.ink == alone.pages[0].ink);
  EXPECT_TRUE(bench.reports().empty());
  const std::string events = harness::read_text_file(bench.dir() + "events.log");
  EXPECT_NE(events.find("printer-reset"), std::string::npos);
  EXPECT_NE(events.find("printer-close dropped"), std::string::npos);
  EXPECT_TRUE(bench.job().esc_pressed) << "the job Esc stopped, and only that job";
}

// A job that fails is reported as error 12 with the port's name, unless the
// user saw why (a printer message) or asked for it (Esc); a job that could
// not start leaves nothing behind.
TEST(PrintJob, FailuresAndTheirReports) {
  struct Case {
    const char* what;
    int port;
    std::string ports_ini, printer_script, keys;
    bool remove_font;
    std::vector<Report> reports;
  };
  const Case cases[] = {
      {"a serial line that stops taking bytes",
       4,
       "COM1=script:printer.script\n",
       "0x90 for 300 bytes\n0x08\n",
       "",
       false,
       {{12, "COM1:"}}},
      {"a printer that goes off line, Esc at its message",
       0,
       "LPT1=script:printer.script\n",
       "0x90 for 300 bytes\n0x18\n",
       "wait 2000\nkey Esc\n",
       false,
       {}},
      {"no print font",
       0,
       "LPT1=job.prn\n",
       "",
       "",
       true,
       {{0, "Could not load font \"TRAD18\"\n"}}},
  };
  for (const Case& c : cases) {
    std::string fonts;
    if (c.remove_font) {
      fonts = harness::scratch_dir("fonts-missing");
      for (const auto& e : std::filesystem::directory_iterator(printing_test::shipped_fonts())) {
        if (e.path().filename() != "TRAD18R.E24") {
          std::filesystem::copy_file(e.path(), fonts + e.path().filename().string());
        }
      }
    }
    JobBench bench(
        "failure",
        {.model = 0, .keys = c.keys, .ports_ini = c.ports_ini, .fonts = fonts, .port = c.port});
    if (!c.printer_script.empty()) {
      harness::write_text_file(bench.dir() + "printer.script", c.printer_script);
    }
    bench.document_file("PSALM23.KAV");
    bench.print();
    EXPECT_EQ(bench.reports(), c.reports) << c.what;
    if (c.printer_script.empty()) {
      EXPECT_FALSE(platform::path_exists(bench.dir() + "job.prn")) << c.what;
    } else {
      const std::string paper = harness::read_text_file(bench.dir() + "printer.script.out");
      EXPECT_EQ(paper.size(), 300u) << c.what;
    }
  }
}

}  // namespace

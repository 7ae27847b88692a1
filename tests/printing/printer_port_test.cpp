// SPDX-License-Identifier: GPL-2.0-or-later
// The printer port against a scripted printer on the virtual clock: the
// ready test at the start of a job, the time-out that is waited out, the
// messages and their answers, refused bytes in the middle of a job, Esc and
// other keys while printing, short serial writes, the end of a job, and the
// empty command.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/platform.h"
#include "printing/printer_port.h"
#include "tests/harness/golden.h"
#include "tests/printing/print_reports_catcher.h"
#include "tests/printing/printer_fixture.h"
#include "toolkit/error_report.h"
#include "toolkit/journal.h"
#include "toolkit/key_input.h"

namespace {

using printing_test::on_script;
using printing_test::PrinterBench;

// Drives the printer output from open through send to close and then checks what came out. Apart
// from the message table, the tests build a PrinterBench from a ports line and scripts for the
// printer or the keys. Results are read from return values, from global flags in printing such as
// print_cancelled and printer_prompt_shown, and from the bench's paper and event list, which
// has_event searches for an exact entry. The output is opened before bytes are sent, and paper is
// read after the close, which may still add a reset string.
bool has_event(const PrinterBench& bench, const std::string& event) {
  const auto events = bench.events();
  return std::find(events.begin(), events.end(), event) != events.end();
}

TEST(PrinterErrorMessage, PaperOutNeedsAnErrorOrTimeOutBitAndOnlyExactly0x11IsATimeOut) {
  struct Case {
    uint8_t status;
    const char* message;
  };
  // 0x20 alone is not enough for the paper message: 0x28 adds 0x08 and 0x21 adds 0x01, while 0x30
  // has neither bit and falls through to off line. The time-out is a match on the whole byte, so
  // 0x91, which is 0x11 plus 0x80, is off line as well.
  const Case cases[] = {
      {0x28, "Printer is out of paper "},       {0x21, "Printer is out of paper "},
      {0xB8, "Printer is out of paper "},       {0x30, "Printer is off line "},
      {0x11, "Printer timeout (maybe jammed)"}, {0x91, "Printer is off line "},
      {0x01, "Printer is off line "},           {0x08, "Printer is off line "},
      {0x10, "Printer is off line "},
  };
  for (const Case& c : cases) {
    // The status is cast because a uint8_t would be streamed as a character, not as a number.
    EXPECT_STREQ(printing::printer_error_message(c.status), c.message) << int(c.status);
  }
}

TEST(OpenPrinterOutput, TheParallelPrinterIsWaitedForAndAskedAbout) {
  struct Case {
    const char* name;
    const char* printer;
    const char* keys;
    bool opened;
    bool prompt_shown;
    int64_t earliest_ms, latest_ms;
  };
  const Case cases[] = {
      {"ready", "0x90\n", "", true, false, 0, 10},
      {"a time-out that clears within 5 s: no message", "0x11 for 3000 ms\n", "", true, false, 3000,
       3100},
      {"a time-out past 5 s: asked, Enter once it cleared", "0x11 for 7000 ms\n",
       "wait 500\nkey Enter\n", true, true, 7000, 8100},
      {"0x30 is off line: Enter once it is back", "0x30 for 2000 ms\n", "wait 2500\nkey Enter\n",
       true, true, 2500, 2600},
      {"busy at the start is asked about too", "0x10 for 100 ms\n", "wait 300\nkey Enter\n", true,
       true, 300, 400},
      {"out of paper, Esc gives up and resets the printer", "0x28\n", "wait 500\nkey Esc\n", false,
       true, 500, 600},
  };
  for (const Case& c : cases) {
    PrinterBench bench(
        "open", {.ports_ini = on_script("LPT1"), .printer_script = c.printer, .keys = c.keys});
    EXPECT_EQ(printing::open_printer_output(bench.job()), c.opened) << c.name;
    EXPECT_EQ(bench.job().prompt_shown, c.prompt_shown) << c.name;
    EXPECT_EQ(bench.job().reinitialised, !c.opened) << c.name;
    EXPECT_EQ(has_event(bench, "printer-reset"), !c.opened) << c.name;
    EXPECT_FALSE(bench.job().cancelled) << c.name;
    EXPECT_GE(platform::now_ms(), c.earliest_ms) << c.name;
    EXPECT_LE(platform::now_ms(), c.latest_ms) << c.name;
    // A start that failed has closed its output again.
    EXPECT_EQ(bench.job().parallel_output != nullptr, c.opened) << c.name;
  }
}

TEST(OpenPrinterOutput, TheOffLineMessageWithItsRetryHints) {
  PrinterBench bench("off-line-shot", {.ports_ini = on_script("LPT2"),
                                       .printer_script = "0x30\n",
                                       .keys = "wait 200\nshot $DIR/off_line.png\nkey Esc\n",
                                       .port = 1});
  EXPECT_FALSE(printing::open_printer_output(bench.job()));
  EXPECT_EQ(harness::compare_with_golden(bench.dir() + "off_line.png", "printer_off_line"), "");
}

TEST(SendToParallel, RefusedBytesAreRetriedWaitedForOrGivenUp) {
  struct Case {
    const char* name;
    const char* printer;
    const char* keys;
    const char* paper;
    bool prompt_shown;
  };
  const char* kFirstThree = "0x90 for 3 bytes\n";
  const Case cases[] = {
      {"busy for half a second: waited for unasked", "0x10 for 500 ms\n", "", "ABCDEF", false},
      {"a time-out that clears within 5 s", "0x11 for 3000 ms\n", "", "ABCDEF", false},
      {"out of paper: Enter once it is back", "0x28 for 3000 ms\n", "wait 3500\nkey Enter\n",
       "ABCDEF", true},
      {"off line: Enter while still off line asks again", "0x30 for 3000 ms\n",
       "wait 1500\nkey Enter\nwait 2500\nkey Enter\n", "ABCDEF", true},
      {"out of paper: Esc cancels the job", "0x28\n", "wait 1500\nkey Esc\n", "ABC", true},
  };
  for (const Case& c : cases) {
    PrinterBench bench("send", {.ports_ini = on_script("LPT1"),
                                .printer_script = std::string(kFirstThree) + c.printer,
                                .keys = c.keys});
    ASSERT_TRUE(printing::open_printer_output(bench.job())) << c.name;
    const int sent = printing::send_printer_string(bench.job(), "ABCDEF");
    const bool complete = std::string(c.paper).size() == 6;
    EXPECT_EQ(sent, static_cast<int>(std::string(c.paper).size())) << c.name;
    EXPECT_EQ(bench.job().cancelled, !complete) << c.name;
    EXPECT_EQ(bench.job().prompt_shown, c.prompt_shown) << c.name;
    EXPECT_FALSE(bench.job().esc_pressed) << c.name;
    // Once cancelled, nothing more goes out.
    EXPECT_EQ(printing::send_printer_string(bench.job(), "G"), complete ? 1 : 0) << c.name;
    printing::close_printer_output(bench.job(), "");
    EXPECT_EQ(bench.paper(), std::string(c.paper) + (complete ? "G" : "")) << c.name;
  }
}

TEST(CheckPrintCancel, EscCancelsTheJobAndAnyOtherKeyIsSwallowed) {
  struct Case {
    const char* keys;
    bool cancelled;
  };
  for (const Case& c : {Case{"wait 20\ntype x\n", false}, Case{"wait 20\nkey Esc\n", true}}) {
    PrinterBench bench(
        "cancel", {.ports_ini = on_script("LPT1"), .printer_script = "0x90\n", .keys = c.keys});
    ASSERT_TRUE(printing::open_printer_output(bench.job()));
    int sent = 0;
    for (int i = 0; i < 100; ++i) sent += printing::send_printer_string(bench.job(), "ab");
    EXPECT_EQ(bench.job().cancelled, c.cancelled) << c.keys;
    EXPECT_EQ(bench.job().esc_pressed, c.cancelled) << c.keys;
    EXPECT_FALSE(bench.job().prompt_shown) << c.keys;
    // The key was taken either way.
    EXPECT_FALSE(toolkit::key_available()) << c.keys;
    printing::close_printer_output(bench.job(), "!");
    const std::string paper = bench.paper();
    if (c.cancelled) {
      EXPECT_EQ(static_cast<size_t>(sent), paper.size());
      EXPECT_LT(paper.size(), 200u);
      EXPECT_TRUE(has_event(bench, "printer-reset"));
      EXPECT_TRUE(has_event(bench, "printer-close dropped"));
    } else {
      std::string job;
      for (int i = 0; i < 100; ++i) job += "ab";
      EXPECT_EQ(paper, job + "!");
      EXPECT_TRUE(has_event(bench, "printer-close kept"));
    }
  }
}

TEST(CheckPrintCancel, AJournalPlayingBackIsNotWaitedOnNorRead) {
  PrinterBench bench("playback", {.ports_ini = on_script("LPT1"), .printer_script = "0x90\n"});
  harness::write_text_file(bench.dir() + "journal", "abc");
  ASSERT_TRUE(toolkit::open_playback_journal(bench.dir() + "journal"));
  ASSERT_TRUE(printing::open_printer_output(bench.job()));
  EXPECT_EQ(printing::send_printer_string(bench.job(), "job"), 3);
  EXPECT_FALSE(bench.job().cancelled);
  uint8_t first = 0;
  EXPECT_TRUE(toolkit::read_playback_byte(first));
  EXPECT_EQ(first, 'a');
}

TEST(SendPrinterBytes, ASerialPortNeverAsksAndAShortWriteCancelsTheJob) {
  // The status says off line from the first byte on: a serial port does not
  // look, it only writes, and the printer takes five bytes.
  PrinterBench bench(
      "serial",
      {.ports_ini = on_script("COM1"), .printer_script = "0x90 for 5 bytes\n0x08\n", .port = 4});
  ASSERT_TRUE(printing::open_printer_output(bench.job()));
  ASSERT_NE(bench.job().serial_output, nullptr);
  EXPECT_EQ(printing::send_printer_string(bench.job(), "0123456789"), 5);
  EXPECT_TRUE(bench.job().cancelled);
  EXPECT_FALSE(bench.job().prompt_shown);
  EXPECT_EQ(printing::send_printer_string(bench.job(), "more"), 0);
  printing::close_printer_output(bench.job(), "RESET");
  EXPECT_EQ(bench.paper(), "01234");
  EXPECT_TRUE(has_event(bench, "printer-close dropped"));
  EXPECT_EQ(bench.job().serial_output, nullptr);
}

TEST(SendPrinterBytes, AnEmptyCommandSendsNothingAndLooksAtNothing) {
  // The printer is off line after one byte: any look at it would ask.
  PrinterBench bench(
      "empty", {.ports_ini = on_script("LPT1"), .printer_script = "0x90 for 1 bytes\n0x30\n"});
  ASSERT_TRUE(printing::open_printer_output(bench.job()));
  ASSERT_EQ(printing::send_printer_string(bench.job(), "A"), 1);
  const int64_t before = platform::now_ms();
  const uint8_t byte = 'B';
  EXPECT_EQ(printing::send_printer_string(bench.job(), ""), 0);
  EXPECT_EQ(printing::send_printer_string(bench.job(), nullptr), 0);
  EXPECT_EQ(printing::send_printer_bytes(bench.job(), &byte, 0), 0);
  EXPECT_EQ(printing::send_printer_bytes(bench.job(), &byte, -3), 0);
  EXPECT_EQ(platform::now_ms(), before);
  EXPECT_FALSE(bench.job().cancelled);
  EXPECT_FALSE(bench.job().prompt_shown);
}

TEST(ClosePrinterOutput, ResetStringAfterAGoodJobAPrinterResetAfterACancel) {
  struct Case {
    const char* name;
    const char* port_ini;
    int port;
    bool cancel;
    const char* paper;
    const char* reset_event;
  };
  const Case cases[] = {
      {"parallel, done", "LPT1", 0, false, "job\x1b@", nullptr},
      {"parallel, cancelled", "LPT1", 0, true, "job", "printer-reset"},
      {"serial, done", "COM3", 6, false, "job\x1b@", nullptr},
      {"serial, cancelled", "COM3", 6, true, "job", nullptr},
  };
  for (const Case& c : cases) {
    PrinterBench bench(
        "close", {.ports_ini = on_script(c.port_ini), .printer_script = "0x90\n", .port = c.port});
    ASSERT_TRUE(printing::open_printer_output(bench.job())) << c.name;
    printing::send_printer_string(bench.job(), "job");
    bench.job().cancelled = c.cancel;
    printing::close_printer_output(bench.job(), "\x1b@");
    EXPECT_EQ(bench.paper(), c.paper) << c.name;
    EXPECT_EQ(has_event(bench, "printer-reset"), c.reset_event != nullptr) << c.name;
    EXPECT_EQ(bench.job().cancelled, c.cancel) << c.name;
  }
}

TEST(ClosePrinterOutput, AFailingCloseCancelsTheJob) {
  for (const char* port : {"LPT1", "COM1"}) {
    PrinterBench bench("close-fails", {.ports_ini = on_script(port),
                                       .printer_script = "close fails\n",
                                       .port = port[0] == 'C' ? 4 : 0});
    ASSERT_TRUE(printing::open_printer_output(bench.job())) << port;
    EXPECT_EQ(printing::send_printer_string(bench.job(), "job"), 3) << port;
    printing::close_printer_output(bench.job(), "");
    EXPECT_TRUE(bench.job().cancelled) << port;
  }
}

TEST(OpenPrinterOutput, ADestinationThatCannotBeOpenedFailsTheStart) {
  struct Case {
    const char* ports_ini;
    int port;
  };
  const Case cases[] = {
      {"LPT1=/dev/no-such-printer\n", 0},   {"COM2=/dev/no-such-line\n", 5},
      {"LPT2=no/such/folder/job.prn\n", 1}, {"COM1=script:no-such.script\n", 4},
      {"LPT3=script:bad.script\n", 2},
  };
  for (const Case& c : cases) {
    PrinterBench bench("no-open", {.ports_ini = c.ports_ini, .port = c.port});
    harness::write_text_file(bench.dir() + "bad.script", "0x90 for ever\n");
    EXPECT_FALSE(printing::open_printer_output(bench.job())) << c.ports_ini;
    EXPECT_FALSE(bench.job().prompt_shown) << c.ports_ini;
    EXPECT_EQ(bench.job().serial_output, nullptr);
    EXPECT_EQ(bench.job().parallel_output, nullptr);
    // The printer error message, with the destination and the reason.
    ASSERT_EQ(bench.reports().size(), 1u) << c.ports_ini;
    const std::string& text = bench.reports()[0].text;
    EXPECT_EQ(text.rfind("Error during printing to \"", 0), 0u) << text;
    std::string named = c.ports_ini;
    named = named.substr(named.find_last_of("/:") + 1);
    named.pop_back();  // the line end
    EXPECT_NE(text.find(named + "\": "), std::string::npos) << text;
  }
}

}  // namespace

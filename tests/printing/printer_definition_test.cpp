// SPDX-License-Identifier: GPL-2.0-or-later
// Reading printer definitions: the line rules, the unknown-name and
// too-long refusals, the file each model reads and the three shipped files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "document/document.h"
#include "platform/program_dirs.h"
#include "printing/print_job.h"
#include "printing/printer_choice.h"
#include "printing/printer_commands.h"
#include "printing/printer_definition.h"
#include "tests/harness/program_run.h"
#include "tests/printing/print_reports_catcher.h"

namespace {

using printing::Command;
using printing_test::Report;
using printing_test::ReportCatcher;

// Checks how printer definition text becomes a table of commands, first on strings held in memory
// and then on files in a fonts folder. The in-memory tests pass text through a DefinitionReader
// into a fresh table and compare slots, the final result and the caught reports. The folder tests
// set the program-wide fonts folder and printer model, load, and then look commands up in the
// shared table, so both settings must be in place before each load. The last test fills that
// shared table by hand to check how a number is put into a command.
struct Read {
  std::array<std::string, printing::kCommandCount> commands;
  bool ok = false;
};

// The text fed in pieces of every size, so a line end split between two
// reads is handled as one; what it reports goes to catcher.
Read read_definition(ReportCatcher& catcher, const std::string& text, size_t chunk = 3) {
  Read r;
  const printing::PrintReports reports = catcher.reports_to();
  printing::DefinitionReader reader(r.commands, reports);
  for (size_t at = 0; at < text.size(); at += chunk) {
    const size_t n = std::min(chunk, text.size() - at);
    reader.feed(reinterpret_cast<const uint8_t*>(text.data() + at), n);
  }
  r.ok = reader.finish();
  return r;
}

const std::string& slot(const Read& r, Command c) {
  return r.commands[static_cast<size_t>(c)];
}

TEST(DefinitionReader, LinesGiveTheirCommandsAndMalformedOnesAreSkipped) {
  struct Case {
    const char* what;
    std::string text;
    Command command;
    std::string value;
  };
  const std::string esc = "\x1b";
  const Case cases[] = {
      {"e-dollar", "horiz_60_abs=\"e$\"\n", Command::horiz_60_abs, esc + "$"},
      {"only the first e is the escape", "reset=\"eEe\"\n", Command::reset, esc + "Ee"},
      {"other bytes stand for themselves", "select_10_cpi=\"\x12\"\n", Command::select_10_cpi,
       "\x12"},
      {"quotes inside the value stay", "reset=\"a\"b\"c\" x\n", Command::reset, "a\"b\"c"},
      {"the empty command replaces an earlier one", "reset=\"e@\"\nreset=\"\"\n", Command::reset,
       ""},
      {"a later line replaces an earlier one", "eJ\nvert_180_down=\"x\"\nvert_180_down=\"eJ\"",
       Command::vert_180_down, esc + "J"},
      {"15 bytes fit", "reset=\"123456789012345\"\n", Command::reset, "123456789012345"},
      {"CR LF ends a line", "comment\r\nselect_10_cpi=\"eP\"\r\n", Command::select_10_cpi,
       esc + "P"},
      {"a CR alone is a byte of the line", "reset=\"a\rb\"\n", Command::reset, "a\rb"},
      {"no quote after =", "reset= \"e@\"\n", Command::reset, ""},
      {"no closing quote", "reset=\"e@\n", Command::reset, ""},
      {"a zero byte ends the line", std::string("reset=\"ab\0c\"\n", 12), Command::reset, ""},
      {"the end-of-file mark ends the file", "reset=\"a\"\n\x1areset=\"b\"\n", Command::reset, "a"},
      // A line is read in pieces of 79 characters: the piece after a long
      // comment is a line of its own.
      {"a long line is several", std::string(79, '-') + "reset=\"e@\"\n", Command::reset,
       esc + "@"},
      {"a command cut by the piece length is lost", std::string(70, '-') + "=\nreset=\"1234567\"\n",
       Command::reset, "1234567"},
  };
  for (const Case& c : cases) {
    ReportCatcher catcher;
    const Read r = read_definition(catcher, c.text);
    EXPECT_EQ(slot(r, c.command), c.value) << c.what;
    for (int i = 0; i < printing::kCommandCount; ++i) {
      if (i != static_cast<int>(c.command)) {
        EXPECT_EQ(r.commands[i], "") << c.what << " slot " << i;
      }
    }
    // A piece of dashes before "=" is an unknown name; nothing else reports.
    const bool dashes = c.text.find("---=") != std::string::npos;
    EXPECT_EQ(r.ok, !dashes) << c.what;
    EXPECT_EQ(catcher.reports().size(), dashes ? 1u : 0u) << c.what;
  }
}

TEST(DefinitionReader, AnUnknownNameIsReportedAndTheRestIsStillRead) {
  ReportCatcher catcher;
  const Read r = read_definition(
      catcher,
      "reset =\"e@\"\nRESET=\"e@\"\nselect_10_cpi=\"eP\"\n=\"x\"\nset_left_margin=\"el\"\n");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(slot(r, Command::reset), "");
  EXPECT_EQ(slot(r, Command::select_10_cpi), "\x1bP");
  EXPECT_EQ(slot(r, Command::set_left_margin), "\x1bl");
  const std::vector<Report> expected = {{11, "reset "}, {11, "RESET"}, {11, ""}};
  EXPECT_EQ(catcher.reports(), expected);
}

TEST(DefinitionReader, ACommandTooLongForItsSlotIsRefusedAndTouchesNoOtherSlot) {
  ReportCatcher catcher;
  const Read r =
      read_definition(catcher, "reset=\"e@\"\nreset=\"1234567890123456\"\nvert_180_down=\"eJ\"\n");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(slot(r, Command::reset), "\x1b@");
  EXPECT_EQ(slot(r, Command::vert_180_down), "\x1bJ");
  EXPECT_EQ(slot(r, Command::set_left_margin), "");
  const std::vector<Report> expected = {
      {0, "Command \"reset\" in .ESC file is longer than 15 bytes "}};
  EXPECT_EQ(catcher.reports(), expected);
}

class LoadDefinition : public ::testing::Test {
 protected:
  void TearDown() override { platform::reset_program_dirs(); }
  // A job on the model, its reports to catcher.
  std::unique_ptr<printing::PrintJob> job_for(int model, ReportCatcher& catcher) {
    return std::make_unique<printing::PrintJob>(document_, printing::PrinterChoice{.model = model},
                                                catcher.reports_to());
  }
  const doc::Document document_;
};

TEST_F(LoadDefinition, EachModelReadsItsFileAndAMissingFileIsError1) {
  const std::string dir = harness::scratch_dir("printer-definition");
  harness::write_text_file(dir + "X24.ESC", "reset=\"x24\"\n");
  harness::write_text_file(dir + "LJ2.ESC", "reset=\"lj2\"\nnot_a_command=\"\"\n");
  platform::fonts_dir = dir;
  struct Case {
    int model;
    bool ok;
    std::string reset;
    std::vector<Report> reports;
  };
  const Case cases[] = {
      {0, false, "", {{1, dir + "E24.ESC"}}},
      {2, false, "", {{1, dir + "E24.ESC"}}},
      {3, true, "x24", {}},
      {4, true, "x24", {}},
      {5, false, "lj2", {{11, "not_a_command"}}},
      {7, false, "lj2", {{11, "not_a_command"}}},
      {printing::kNoPrinter, false, "", {}},
  };
  for (const Case& c : cases) {
    ReportCatcher catcher;
    const auto job = job_for(c.model, catcher);
    job->commands[1] = "left over from another definition";
    EXPECT_EQ(printing::load_printer_definition(*job), c.ok) << c.model;
    EXPECT_EQ(printing::printer_command(job->commands, Command::reset), c.reset) << c.model;
    EXPECT_EQ(printing::printer_command(job->commands, Command::set_left_margin), "") << c.model;
    EXPECT_EQ(catcher.reports(), c.reports) << c.model;
  }
  // A file that is there but cannot be read is a read error, not "not found".
  const std::string pipe_dir = harness::scratch_dir("printer-definition-pipe");
  ASSERT_EQ(::mkfifo((pipe_dir + "E24.ESC").c_str(), 0644), 0);
  platform::fonts_dir = pipe_dir;
  ReportCatcher catcher;
  EXPECT_FALSE(printing::load_printer_definition(*job_for(0, catcher)));
  EXPECT_EQ(catcher.reports(), (std::vector<Report>{{2, pipe_dir + "E24.ESC"}}));
}

TEST_F(LoadDefinition, TheShippedFilesLoadWithoutErrorAndHoldWhatTheJobNeeds) {
  platform::fonts_dir = std::string(KAVIRON_SOURCE_DIR) + "/data/FONTS/";
  for (int model = 0; model < printing::kPrinterModelCount; ++model) {
    ReportCatcher catcher;
    const auto job = job_for(model, catcher);
    EXPECT_TRUE(printing::load_printer_definition(*job)) << model;
    EXPECT_TRUE(catcher.reports().empty()) << model;
    EXPECT_FALSE(printing::printer_command(job->commands, Command::reset).empty()) << model;
    const bool laser = model >= 5;
    const Command needed[] = {Command::select_10_cpi,        Command::set_left_margin,
                              Command::send_graphics_60_120, Command::send_graphics_60_120_draft,
                              Command::vert_180_down,        Command::select_letter_quality,
                              Command::select_unidirection};
    const Command needed_laser[] = {
        Command::horiz_300,      Command::horiz_300_right, Command::vert_300,
        Command::vert_300_down,  Command::graphics_res,    Command::set_top_margin,
        Command::start_graphics, Command::send_graphics,   Command::end_graphics,
        Command::tiff_compress,  Command::assign_font_id,  Command::make_font_permanent,
        Command::select_font_id};
    if (laser) {
      for (Command c : needed_laser) {
        EXPECT_FALSE(printing::printer_command(job->commands, c).empty())
            << model << " " << static_cast<int>(c);
      }
    } else {
      for (Command c : needed) {
        EXPECT_FALSE(printing::printer_command(job->commands, c).empty())
            << model << " " << static_cast<int>(c);
      }
    }
  }
  // The Proprinter's 24-pin graphics header holds two placeholder bytes for
  // the count after its first three; the Epsons position in 1/60 inch.
  ReportCatcher catcher;
  const auto proprinter = job_for(4, catcher);
  ASSERT_TRUE(printing::load_printer_definition(*proprinter));
  const std::string ibm =
      printing::printer_command(proprinter->commands, Command::send_graphics_180_360);
  ASSERT_GE(ibm.size(), 5u);
  EXPECT_EQ(ibm.substr(0, 3), "\x1b[g");
  EXPECT_EQ(printing::printer_command(proprinter->commands, Command::horiz_60_abs), "");
  const auto epson = job_for(0, catcher);
  ASSERT_TRUE(printing::load_printer_definition(*epson));
  EXPECT_EQ(printing::printer_command(epson->commands, Command::horiz_60_abs), "\x1b$");
  EXPECT_EQ(printing::printer_command(epson->commands, Command::send_graphics_180_180), "\x1b*'");
}

TEST(ExpandCommand, ReplacesTheFirstDecimalConversionOnly) {
  const doc::Document document;
  printing::PrintJob job(document, {});
  job.commands[static_cast<size_t>(Command::horiz_300)] = "\x1b*p%dX";
  job.commands[static_cast<size_t>(Command::send_graphics)] = "%s%n%d%d";
  EXPECT_EQ(printing::expand_command(job.commands, Command::horiz_300, 2175), "\x1b*p2175X");
  EXPECT_EQ(printing::expand_command(job.commands, Command::horiz_300, -32768), "\x1b*p-32768X");
  EXPECT_EQ(printing::expand_command(job.commands, Command::send_graphics, 7), "%s%n7%d");
  EXPECT_EQ(printing::expand_command(job.commands, Command::reset, 7), "");
}

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// Print destinations that fail, through the real program: a refused queue
// name and a missing device are reported with the reason and nothing is
// sent elsewhere; a queue's client that never reads, or that dies, neither
// freezes the program nor gets part of a job; a file job says where it went,
// and a dot matrix job how many of its lines were too wide for the paper.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "printing/printer_choice.h"
#include "printing/printer_table.h"
#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"
#include "tests/platform/xvfb_display.h"
#include "tests/printing/interpreter/page_interpreter.h"
#include "tests/printing/print_job_fixture.h"

namespace {

using script::answer;
using script::kLeaveUnsavedAndExit;
using script::kToEditor;

namespace fs = std::filesystem;

const std::string kTyping = kToEditor + "type akuo\n";

// Print now on the LaserJet at the port offered.
const std::string kPrint = printing_test::keys_to_print_now(5);

// A stand-in lp (and lpr) first on PATH with the body given, in dir/bin.
std::vector<std::string> client_environment(const std::string& dir, const std::string& body) {
  fs::create_directories(dir + "bin");
  for (const char* name : {"lp", "lpr"}) {
    harness::write_text_file(dir + "bin/" + name, "#!/bin/sh\n" + body);
    ::chmod((dir + "bin/" + name).c_str(), 0755);
  }
  const char* path = std::getenv("PATH");
  return xvfb::environment({}, {"PATH=" + dir + "bin:" + (path ? path : "")});
}

pid_t start(const std::string& dir, const std::string& script,
            const std::vector<std::string>& env) {
  harness::write_text_file(dir + "script.keys", script);
  return harness::spawn_process(
      {KAVIRON_BINARY, "--headless", "--dir", dir, "--keys", dir + "script.keys"}, &env,
      dir + "out", dir + "err");
}

TEST(PrintFailures, ADestinationThatCannotBeUsedIsReportedAndNothingIsSentElsewhere) {
  struct Case {
    const char* name;
    const char* ports_ini;
  };
  const Case cases[] = {
      {"print_refused_queue", "LPT1=cups:Office Laser\n"},
      {"print_missing_device", "LPT1=/dev/no-such-printer\n"},
  };
  for (const Case& c : cases) {
    const std::string dir = printing_test::program_folder(c.name, c.ports_ini);
    const auto env = client_environment(dir, "touch " + dir + "client.started\ncat >/dev/null\n");
    const std::string shot = dir + "message.png";
    const pid_t pid = start(dir,
                            kTyping + kPrint + answer("shot " + shot + "\nkey Enter\n") +
                                "wait 100\n" + kLeaveUnsavedAndExit,
                            env);
    EXPECT_EQ(xvfb::wait_for_exit(pid, 20000), 0) << c.name << harness::read_text_file(dir + "err");
    EXPECT_FALSE(fs::exists(dir + "client.started")) << c.name;
    EXPECT_EQ(harness::compare_with_golden(shot, c.name), "") << c.name;
  }
}

// A serial printer that takes nothing at the start of a job: the printer
// error message says where and why, nothing was sent, and the editor is
// back with its document as soon as the message is answered.
TEST(PrintFailures, ASerialPrinterThatTakesNothingStopsTheJobWithTheReason) {
  const std::string dir =
      printing_test::program_folder("serial-takes-nothing", "COM1=script:printer.script\n");
  harness::write_text_file(dir + "printer.script", "0x08\n");  // an I/O error from the start
  // The LaserJet's port is COM1:, and the menus are left the way they came.
  const std::string print = "key Esc\n" + answer("type 2\nkey Enter\n") +
                            answer("type 3\nkey Enter\n") + answer("type 6\nkey Enter\n") +
                            answer("type COM1:\nkey Enter\n") + answer("type 1\nkey Enter\n");
  const harness::RunResult run =
      harness::run_script(dir, kTyping + print + answer("key Enter\n") + "wait 100\nshot " + dir +
                                   "after.png\n" + kLeaveUnsavedAndExit);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  std::vector<std::string> told;
  for (const std::string& event : run.events) {
    const size_t at = event.find(" message ");
    if (at != std::string::npos) told.push_back(event.substr(at + 9));
  }
  EXPECT_EQ(told, std::vector<std::string>{"Error during printing to \"script:" + dir +
                                           "printer.script\": the printer took nothing "});
  EXPECT_EQ(harness::read_text_file(dir + "printer.script.out"), "");
  const std::string events = harness::read_text_file(dir + "events.log");
  EXPECT_NE(events.find("printer-close dropped"), std::string::npos) << events;
  EXPECT_EQ(harness::compare_with_golden(dir + "after.png", "editor_after_failed_print"), "");
}

TEST(PrintFailures, AClientThatNeverReadsIsLeftWhenTheProgramIsAskedToEnd) {
  const std::string dir = printing_test::program_folder("client-never-reads", "LPT1=cups:office\n");
  // Takes the job and sleeps: it reads nothing.
  const auto env = client_environment(dir, "echo $$ > " + dir + "client.pid\nexec sleep 600\n");
  const pid_t pid = start(dir, kTyping + kPrint + "wait 2000000000\n", env);
  ASSERT_TRUE(xvfb::wait_for_file(dir + "client.pid", 20000))
      << harness::read_text_file(dir + "err");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const auto asked = std::chrono::steady_clock::now();
  ::kill(pid, SIGTERM);
  EXPECT_EQ(xvfb::wait_for_exit(pid, 20000), 0) << harness::read_text_file(dir + "err");
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(2));
  // The run's settings were saved, and the client is gone.
  EXPECT_NE(harness::read_text_file(dir + "KAVIRON.INI").find("Printer=LJ2"), std::string::npos);
  const pid_t client = std::stoi(harness::read_text_file(dir + "client.pid"));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_NE(::kill(client, 0), 0) << "the client still runs";
}

TEST(PrintFailures, AClientThatTakesNothingFor30SecondsIsEndedAndReported) {
  const std::string dir = printing_test::program_folder("client-stalls", "LPT1=cups:office\n");
  const auto env = client_environment(dir, "exec sleep 600\n");
  const std::string shot = dir + "message.png";
  // The keys come after the wait (the job's key checks would take them).
  const pid_t pid = start(
      dir, kTyping + kPrint + "wait 60000\nshot " + shot + "\nkey Enter\n" + kLeaveUnsavedAndExit,
      env);
  EXPECT_EQ(xvfb::wait_for_exit(pid, 60000), 0) << harness::read_text_file(dir + "err");
  EXPECT_EQ(harness::compare_with_golden(shot, "print_client_stalled"), "");
}

TEST(PrintFailures, AClientNeverSeesPartOfAJob) {
  // One that dies after a few bytes: the job is reported as not taken.
  {
    const std::string dir = printing_test::program_folder("client-dies", "LPT1=cups:office\n");
    const auto env = client_environment(dir, "head -c 100 >/dev/null\nkill -9 $$\n");
    const std::string shot = dir + "message.png";
    const pid_t pid = start(
        dir, kTyping + kPrint + answer("shot " + shot + "\nkey Enter\n") + kLeaveUnsavedAndExit,
        env);
    EXPECT_EQ(xvfb::wait_for_exit(pid, 20000), 0) << harness::read_text_file(dir + "err");
    EXPECT_EQ(harness::compare_with_golden(shot, "print_client_died"), "");
  }
  // The program killed in the middle of jobs: a client, when one was
  // started, was given the whole job.
  const std::string dir = printing_test::program_folder("program-killed", "LPT1=cups:office\n");
  const auto env = client_environment(dir, "cat > " + dir + "client.input\n");
  std::string typing = kToEditor;
  for (int line = 0; line < 60; ++line) typing += "type akuo akuo akuo akuo\nkey Enter\n";
  // The whole job, from a run that is not killed.
  ASSERT_EQ(xvfb::wait_for_exit(
                start(dir, typing + kPrint + "wait 30000\n" + kLeaveUnsavedAndExit, env), 30000),
            0);
  const std::string whole = harness::read_text_file(dir + "client.input");
  ASSERT_GT(whole.size(), 1000u);
  for (int kill = 0; kill < 20; ++kill) {
    fs::remove(dir + "client.input");
    fs::remove(dir + "ready.png");
    const pid_t pid =
        start(dir, typing + "shot " + dir + "ready.png\n" + kPrint + "wait 2000000000\n", env);
    ASSERT_TRUE(xvfb::wait_for_file(dir + "ready.png", 20000));
    std::this_thread::sleep_for(std::chrono::milliseconds(kill * 5));
    ::kill(pid, SIGKILL);
    xvfb::wait_for_exit(pid, 20000);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (fs::exists(dir + "client.input")) {
      EXPECT_EQ(harness::read_text_file(dir + "client.input"), whole) << "kill " << kill;
    }
  }
}

TEST(PrintFailures, AJobToAFileSaysWhereItWent) {
  const std::string dir = printing_test::program_folder("print-note", "LPT1=out.prn\n");
  const std::string shot = dir + "note.png";
  // The folder is the home folder, so the note reads the same in every run.
  const auto env = xvfb::environment({}, {"HOME=" + dir.substr(0, dir.size() - 1)});
  const pid_t pid =
      start(dir, kTyping + kPrint + "wait 30000\nshot " + shot + "\n" + kLeaveUnsavedAndExit, env);
  EXPECT_EQ(xvfb::wait_for_exit(pid, 20000), 0);
  EXPECT_TRUE(fs::exists(dir + "out.prn"));
  EXPECT_EQ(harness::compare_with_golden(shot, "print_to_file_note"), "");
}

// A line of 41 Shins fits the editor but not a dot matrix printer's reach:
// the job prints it as far as the head reaches, goes on with the lines after
// it, and its note counts the lines too wide for the paper. A document whose
// lines fit gets only the note of where it went.
TEST(PrintFailures, ADotMatrixJobCountsTheLinesTooWideForThePaper) {
  const std::string shins = "type " + std::string(41, 'a') + "\n";
  const std::string wide_typing = kToEditor + shins + "key Enter\ntype akuo\nkey Enter\n" + shins;
  struct Case {
    int model;  // the printer's place in the list, from 0
    std::string typing;
    const char* golden;
  };
  std::vector<Case> cases;
  for (int model = 0; model < printing::kPrinterModelCount; ++model) {
    if (printing::is_dot_matrix(model))
      cases.push_back({model, wide_typing, "print_lines_too_wide"});
  }
  cases.push_back({0, kTyping, "print_to_file_note"});
  for (const Case& c : cases) {
    SCOPED_TRACE("model " + std::to_string(c.model) +
                 (c.typing == kTyping ? ", lines that fit" : ""));
    const std::string dir = printing_test::program_folder("print-too-wide", "LPT1=out.prn\n");
    const std::string shot = dir + "note.png";
    const auto env = xvfb::environment({}, {"HOME=" + dir.substr(0, dir.size() - 1)});
    const std::string print = printing_test::keys_to_print_now(c.model);
    const pid_t pid = start(
        dir, c.typing + print + "wait 30000\nshot " + shot + "\n" + kLeaveUnsavedAndExit, env);
    EXPECT_EQ(xvfb::wait_for_exit(pid, 20000), 0) << harness::read_text_file(dir + "err");
    EXPECT_EQ(harness::compare_with_golden(shot, c.golden), "");
    if (c.typing == kTyping) continue;

    // The whole page came out, nothing of it off the paper: the short line
    // whole at the right margin, and each wide line across the head's reach,
    // from the paper's left edge to within a few letters of the margin.
    const page_test::Job job = page_test::interpret(page_test::printer_of_model(c.model),
                                                    harness::read_text_file(dir + "out.prn"));
    for (const std::string& e : job.errors) ADD_FAILURE() << e;
    ASSERT_EQ(job.pages.size(), 1u);
    const page_test::Page& page = job.pages[0];
    std::vector<page_test::InkBox> lines;  // one a run of inked rows
    int top = -1;
    for (int y = 0; y <= page.height; ++y) {
      const bool inked = y < page.height && !page_test::ink_box(page, y, y).empty();
      if (inked && top < 0) top = y;
      if (!inked && top >= 0) {
        lines.push_back(page_test::ink_box(page, top, y - 1));
        top = -1;
      }
    }
    ASSERT_EQ(lines.size(), 3u);
    const int margin = lines[1].right;
    for (const int wide : {0, 2}) {
      EXPECT_LT(lines[wide].left, page.dpi / 2) << "line " << wide;
      EXPECT_GT(lines[wide].right, margin - page.dpi / 2) << "line " << wide;
      EXPECT_LE(lines[wide].right, margin) << "line " << wide;
    }
  }
}

}  // namespace

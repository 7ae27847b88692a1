// SPDX-License-Identifier: GPL-2.0-or-later
// Print destinations that fail, through the real program: a refused queue
// name and a missing device are reported with the reason and nothing is
// sent elsewhere; a queue's client that never reads, or that dies, neither
// freezes the program nor gets part of a job; a file job says where it went.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"
#include "tests/platform/xvfb_display.h"
#include "tests/printing/print_job_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string answer(const std::string& keys) {
  return "wait 50\n" + keys;
}

const std::string kTyping = "key Enter\ntype 6\nkey Enter\nwait 100\ntype akuo\n";

// Print now on the LaserJet (item 6 of the printer list) at the port offered.
const std::string kPrint = "key Esc\n" + answer("type 2\nkey Enter\n") +
                           answer("type 3\nkey Enter\n") + answer("type 6\nkey Enter\n") +
                           answer("key Enter\n") + answer("type 1\nkey Enter\n");
const std::string kLeave = "key Esc\n" + answer("type 4\nkey Enter\n") +
                           answer("type n\nkey Enter\n") + answer("type 8\nkey Enter\n");

std::string program_dir(const std::string& name, const std::string& ports_ini) {
  const std::string dir = harness::scratch_dir(name);
  fs::copy(printing_test::shipped_fonts(), dir + "FONTS");
  harness::write_text_file(dir + "PORTS.INI", ports_ini);
  return dir;
}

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
    const std::string dir = program_dir(c.name, c.ports_ini);
    const auto env = client_environment(dir, "touch " + dir + "client.started\ncat >/dev/null\n");
    const std::string shot = dir + "message.png";
    const pid_t pid = start(
        dir, kTyping + kPrint + answer("shot " + shot + "\nkey Enter\n") + "wait 100\n" + kLeave,
        env);
    EXPECT_EQ(xvfb::wait_for_exit(pid, 20000), 0) << c.name << harness::read_text_file(dir + "err");
    EXPECT_FALSE(fs::exists(dir + "client.started")) << c.name;
    EXPECT_EQ(harness::compare_with_golden(shot, c.name), "") << c.name;
  }
}

TEST(PrintFailures, AClientThatNeverReadsIsLeftWhenTheProgramIsAskedToEnd) {
  const std::string dir = program_dir("client-never-reads", "LPT1=cups:office\n");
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
  const std::string dir = program_dir("client-stalls", "LPT1=cups:office\n");
  const auto env = client_environment(dir, "exec sleep 600\n");
  const std::string shot = dir + "message.png";
  // The keys come after the wait (the job's key checks would take them).
  const pid_t pid =
      start(dir, kTyping + kPrint + "wait 60000\nshot " + shot + "\nkey Enter\n" + kLeave, env);
  EXPECT_EQ(xvfb::wait_for_exit(pid, 60000), 0) << harness::read_text_file(dir + "err");
  EXPECT_EQ(harness::compare_with_golden(shot, "print_client_stalled"), "");
}

TEST(PrintFailures, AClientNeverSeesPartOfAJob) {
  // One that dies after a few bytes: the job is reported as not taken.
  {
    const std::string dir = program_dir("client-dies", "LPT1=cups:office\n");
    const auto env = client_environment(dir, "head -c 100 >/dev/null\nkill -9 $$\n");
    const std::string shot = dir + "message.png";
    const pid_t pid =
        start(dir, kTyping + kPrint + answer("shot " + shot + "\nkey Enter\n") + kLeave, env);
    EXPECT_EQ(xvfb::wait_for_exit(pid, 20000), 0) << harness::read_text_file(dir + "err");
    EXPECT_EQ(harness::compare_with_golden(shot, "print_client_died"), "");
  }
  // The program killed in the middle of jobs: a client, when one was
  // started, was given the whole job.
  const std::string dir = program_dir("program-killed", "LPT1=cups:office\n");
  const auto env = client_environment(dir, "cat > " + dir + "client.input\n");
  std::string typing = "key Enter\ntype 6\nkey Enter\nwait 100\n";
  for (int line = 0; line < 60; ++line) typing += "type akuo akuo akuo akuo\nkey Enter\n";
  // The whole job, from a run that is not killed.
  ASSERT_EQ(xvfb::wait_for_exit(start(dir, typing + kPrint + "wait 30000\n" + kLeave, env), 30000),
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
  const std::string dir = program_dir("print-note", "LPT1=out.prn\n");
  const std::string shot = dir + "note.png";
  // The folder is the home folder, so the note reads the same in every run.
  const auto env = xvfb::environment({}, {"HOME=" + dir.substr(0, dir.size() - 1)});
  const pid_t pid = start(dir, kTyping + kPrint + "wait 30000\nshot " + shot + "\n" + kLeave, env);
  EXPECT_EQ(xvfb::wait_for_exit(pid, 20000), 0);
  EXPECT_TRUE(fs::exists(dir + "out.prn"));
  EXPECT_EQ(harness::compare_with_golden(shot, "print_to_file_note"), "");
}

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// Where a job's bytes go: a file that appears only when the job ends well, a
// CUPS queue's client (a stand-in lp or lpr first on PATH) given the bytes
// raw, and a device: a pseudo-terminal stands in for a serial line and for
// a device that reports no status. And the status byte read from a
// parallel or USB printer's answer.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/printer_device.h"
#include "printing/printer_port.h"
#include "tests/printing/print_reports_catcher.h"
#include "tests/printing/printer_fixture.h"

namespace {

using printing_test::PrinterBench;

// The whole of a job: open, the bytes, the reset string, close. False when
// the start failed.
bool print_job(PrinterBench& bench, const std::string& bytes, bool cancel = false) {
  bench.new_job();
  if (!printing::open_printer_output(bench.job())) return false;
  printing::send_printer_bytes(bench.job(), reinterpret_cast<const uint8_t*>(bytes.data()),
                               static_cast<int>(bytes.size()));
  if (cancel) bench.job().cancelled = true;
  printing::close_printer_output(bench.job(), "\x1b@");
  return true;
}

std::string all_bytes() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes + "line\r\nline\n";
}

size_t files_in(const std::string& dir) {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++count;
  return count;
}

TEST(PrintToFile, TheFileAppearsWhenTheJobEndsWellAndNeverAfterACancel) {
  for (int port : {0, 5}) {
    PrinterBench bench("file", {.ports_ini = "LPT1=out/job.prn\nCOM2=out/job.prn\n", .port = port});
    std::filesystem::create_directory(bench.dir() + "out");
    const std::string job = bench.dir() + "out/job.prn";
    ASSERT_TRUE(print_job(bench, all_bytes())) << port;
    EXPECT_EQ(harness::read_text_file(job), all_bytes() + "\x1b@") << port;

    // A cancelled job leaves the file of the last good one as it was, and
    // no temporary file beside it.
    ASSERT_TRUE(print_job(bench, "second job", true)) << port;
    EXPECT_EQ(harness::read_text_file(job), all_bytes() + "\x1b@") << port;
    EXPECT_EQ(files_in(bench.dir() + "out"), 1u) << port;
  }
}

TEST(PrintToFile, EscDuringTheJobLeavesNoFile) {
  PrinterBench bench("file-esc", {.ports_ini = "LPT1=job.prn\n", .keys = "wait 20\nkey Esc\n"});
  ASSERT_TRUE(printing::open_printer_output(bench.job()));
  for (int i = 0; i < 100 && !bench.job().cancelled; ++i)
    printing::send_printer_string(bench.job(), "x");
  EXPECT_TRUE(bench.job().esc_pressed);
  printing::close_printer_output(bench.job(), "\x1b@");
  EXPECT_FALSE(platform::path_exists(bench.dir() + "job.prn"));
  EXPECT_EQ(files_in(bench.dir()), 3u);  // PORTS.INI, the key script, the event log
}

// A stand-in for the CUPS client: a shell script that keeps its arguments
// and what it read, and says "done" when it has read the whole job.
class FakeQueueClient {
 public:
  FakeQueueClient(const std::string& dir, const std::string& names, int exit_code = 0)
      : bin_(dir + "bin/"), dir_(dir) {
    std::filesystem::remove_all(bin_);
    std::filesystem::create_directory(bin_);
    for (size_t start = 0; start < names.size();) {
      size_t end = names.find(' ', start);
      if (end == std::string::npos) end = names.size();
      const std::string name = names.substr(start, end - start);
      start = end + 1;
      harness::write_text_file(bin_ + name,
                               "#!/bin/sh\n"
                               "for a in \"$0\" \"$@\"; do echo \"$a\"; done > " +
                                   dir +
                                   "client.args\n"
                                   "/bin/cat > " +
                                   dir + "client.input && echo done > " + dir +
                                   "client.done\n"
                                   "exit " +
                                   std::to_string(exit_code) + "\n");
      ::chmod((bin_ + name).c_str(), 0755);
    }
    const char* path = std::getenv("PATH");
    old_path_ = path ? path : "";
    // Only the stand-ins: no real client on the machine is found.
    ::setenv("PATH", ("relative/bin:" + dir + "bin").c_str(), 1);
  }
  ~FakeQueueClient() { ::setenv("PATH", old_path_.c_str(), 1); }
  std::string args() const { return harness::read_text_file(dir_ + "client.args"); }
  std::string input() const { return harness::read_text_file(dir_ + "client.input"); }
  bool done() const { return platform::path_exists(dir_ + "client.done"); }

 private:
  std::string bin_, dir_, old_path_;
};

TEST(PrintToQueue, TheBytesGoRawToLpOrElseLprWithTheQueueAsOneArgument) {
  struct Case {
    const char* clients;
    const char* args;
  };
  const Case cases[] = {
      {"lp lpr", "lp\n-d\noffice_laser\n-o\nraw\n"},
      {"lpr", "lpr\n-P\noffice_laser\n-o\nraw\n"},
  };
  for (const Case& c : cases) {
    PrinterBench bench("queue", {.ports_ini = "LPT2=cups:office_laser\n", .port = 1});
    FakeQueueClient client(bench.dir(), c.clients);
    ASSERT_TRUE(print_job(bench, all_bytes())) << c.clients;
    EXPECT_FALSE(bench.job().cancelled) << c.clients;
    EXPECT_EQ(client.args(), bench.dir() + "bin/" + c.args) << c.clients;
    EXPECT_EQ(client.input(), all_bytes() + "\x1b@") << c.clients;
  }
}

TEST(PrintToQueue, ACancelledJobNeverReachesTheQueueAndAFailingClientCancelsTheJob) {
  PrinterBench bench("queue-fail", {.ports_ini = "COM1=cups:desk\n", .port = 4});
  {
    FakeQueueClient client(bench.dir(), "lp");
    ASSERT_TRUE(print_job(bench, "a job", true));
    EXPECT_FALSE(client.done());
  }
  {
    FakeQueueClient client(bench.dir(), "lp", 1);
    ASSERT_TRUE(print_job(bench, "a job"));
    EXPECT_TRUE(client.done());
    EXPECT_TRUE(bench.job().cancelled);
  }
  {
    FakeQueueClient client(bench.dir(), "");
    EXPECT_FALSE(print_job(bench, "no client at all"));
    ASSERT_EQ(bench.reports().size(), 1u);
    EXPECT_EQ(bench.reports()[0].text,
              "Error during printing to \"cups:desk\": neither lp nor lpr is installed ");
  }
}

TEST(PrintToQueue, AQueueNameThatIsRefusedStartsNoProgram) {
  PrinterBench bench("queue-refused", {.ports_ini = "LPT1=cups:desk;touch /tmp/x\n"});
  FakeQueueClient client(bench.dir(), "lp");
  // Nothing is opened: not the queue, and not the port's own device.
  EXPECT_FALSE(printing::open_printer_output(bench.job()));
  printing::close_printer_output(bench.job(), "");
  EXPECT_FALSE(platform::path_exists(bench.dir() + "client.args"));
  ASSERT_EQ(bench.reports().size(), 1u);
  EXPECT_EQ(bench.reports()[0].text,
            "Error during printing to \"cups:desk;touch /tmp/x\": a queue name may hold only "
            "letters, digits, -, _ and . ");
}

// A pseudo-terminal: the program writes to its far end, the test reads here.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    ::grantpt(master_);
    ::unlockpt(master_);
    name_ = ::ptsname(master_);
  }
  ~PseudoTerminal() { hang_up(); }
  const std::string& name() const { return name_; }
  std::string read_all() {
    std::string got;
    char buffer[512];
    pollfd ready{master_, POLLIN, 0};
    while (::poll(&ready, 1, 200) > 0) {
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      got.append(buffer, static_cast<size_t>(n));
    }
    return got;
  }
  void hang_up() {
    if (master_ >= 0) ::close(master_);
    master_ = -1;
  }

 private:
  int master_ = -1;
  std::string name_;
};

TEST(PrintToDevice, ALineInRawModeAndADeviceWithoutStatusGetEveryByteUnchanged) {
  for (int port : {4, 0}) {
    PseudoTerminal terminal;
    const char* name = port == 4 ? "COM1" : "LPT1";
    PrinterBench bench(
        "device", {.ports_ini = std::string(name) + "=" + terminal.name() + "\n", .port = port});
    ASSERT_TRUE(printing::open_printer_output(bench.job())) << name;
    const std::string job = all_bytes();
    EXPECT_EQ(
        printing::send_printer_bytes(bench.job(), reinterpret_cast<const uint8_t*>(job.data()),
                                     static_cast<int>(job.size())),
        static_cast<int>(job.size()))
        << name;
    printing::close_printer_output(bench.job(), "\x1b@");
    EXPECT_FALSE(bench.job().cancelled) << name;
    EXPECT_FALSE(bench.job().prompt_shown) << name;
    EXPECT_EQ(terminal.read_all(), job + "\x1b@") << name;
  }
}

// A line put in raw mode for a job gets its settings back at the job's end
// and, for one a job left open, when the program ends.
TEST(PrintToDevice, ALineInRawModeGetsItsSettingsBack) {
  PseudoTerminal terminal;
  const auto canonical = [&] {
    const int fd = ::open(terminal.name().c_str(), O_RDWR | O_NOCTTY);
    termios settings{};
    ::tcgetattr(fd, &settings);
    ::close(fd);
    return (settings.c_lflag & ICANON) != 0;
  };
  ASSERT_TRUE(canonical());
  PrinterBench bench("device-restore", {.ports_ini = "COM1=" + terminal.name() + "\n", .port = 4});
  ASSERT_TRUE(printing::open_printer_output(bench.job()));
  EXPECT_FALSE(canonical()) << "raw while the job runs";
  printing::close_printer_output(bench.job(), "");
  terminal.read_all();
  EXPECT_TRUE(canonical()) << "at the job's end";
  ASSERT_TRUE(printing::open_printer_output(bench.job()));
  platform::restore_printer_terminals();
  EXPECT_TRUE(canonical()) << "at the program's end";
  printing::drop_printer_output(bench.job());
}

int g_asked = 0;
bool refuse_and_count(int device_error, const std::string& path, bool character_device) {
  ++g_asked;
  EXPECT_EQ(device_error, platform::kWriteFault);
  EXPECT_EQ(path, "COM2");
  EXPECT_TRUE(character_device);
  return g_asked < 2;  // the user retries once, then gives up
}

TEST(PrintToDevice, ASerialLineThatFailsAsksTheDeviceErrorHandlerThenCancels) {
  PseudoTerminal terminal;
  PrinterBench bench("device-error", {.ports_ini = "COM2=" + terminal.name() + "\n", .port = 5});
  ASSERT_TRUE(printing::open_printer_output(bench.job()));
  terminal.hang_up();
  g_asked = 0;
  platform::set_device_error_handler(refuse_and_count);
  EXPECT_EQ(printing::send_printer_string(bench.job(), "lost"), 0);
  platform::set_device_error_handler(nullptr);
  EXPECT_EQ(g_asked, 2);
  EXPECT_TRUE(bench.job().cancelled);
}

TEST(PrinterStatusByte, ReadFromTheParallelRegisterAndTheUsbPortStatus) {
  struct Case {
    int answer;
    uint8_t status;
  };
  // The register: bit 7 not busy, 6 no acknowledge pulse, 5 paper out,
  // 4 selected, 3 no error; the low bits are unused.
  const Case parallel[] = {
      {0xDF, 0x90},  // idle and on line: ready
      {0x9F, 0xD0},  // acknowledging
      {0x5F, 0x10},  // busy
      {0xF7, 0xB8},  // out of paper, error
      {0xC7, 0x88},  // not selected, error
      {0x00, 0x48},
  };
  for (const Case& c : parallel) {
    EXPECT_EQ(platform::status_from_parallel_register(c.answer), c.status) << c.answer;
  }
  // The USB printer class: bit 5 paper empty, 4 selected, 3 not error.
  const Case usb[] = {{0x18, 0x90}, {0x38, 0xB0}, {0x30, 0xB8}, {0x10, 0x98}, {0x08, 0x80}};
  for (const Case& c : usb) {
    EXPECT_EQ(platform::status_from_usb_port_status(c.answer), c.status) << c.answer;
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-2.0-or-later
// PORTS.INI: which lines change a port's destination and which are ignored,
// and the file read from the folder the settings are read from.
#include <gtest/gtest.h>

#include <string>

#include "platform/program_dirs.h"
#include "printing/ports_file.h"
#include "tests/harness/program_run.h"

namespace {

using Kind = platform::PrinterDestination::Kind;

// Starts from the defaults, so a port that no line changes still shows its own device. The base
// folder is what relative paths in the text are joined to.
printing::PortDestinations read(const std::string& text) {
  auto destinations = printing::default_port_destinations();
  printing::read_ports_file(reinterpret_cast<const uint8_t*>(text.data()), text.size(), "/base/",
                            destinations);
  return destinations;
}

TEST(PortsFile, EachPortHasItsOwnDeviceByDefault) {
  const auto d = printing::default_port_destinations();
  // This is the port numbering used throughout these tests: 0 to 3 are LPT1 to LPT4, 4 to 7 are
  // COM1 to COM4.
  const char* devices[] = {"/dev/lp0",   "/dev/lp1",   "/dev/lp2",   "/dev/lp3",
                           "/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"};
  for (int port = 0; port < 8; ++port) {
    EXPECT_EQ(d[port].kind, Kind::kDevice);
    EXPECT_EQ(d[port].target, devices[port]);
  }
}

TEST(PortsFile, LinesThatNameAPortAndADestinationChangeIt) {
  struct Case {
    const char* text;
    int port;
    Kind kind;
    const char* target;
  };
  // Besides the four kinds of destination, the cases cover lower case names, blanks around the
  // name and value, CR endings and a last line with no newline. Of two lines for one port the
  // later wins, and only the first equals sign divides a line, so a=b.prn stays whole.
  const Case cases[] = {
      {"LPT1=/dev/usb/lp0\n", 0, Kind::kDevice, "/dev/usb/lp0"},
      {"lpt2 = out/job.prn\n", 1, Kind::kFile, "/base/out/job.prn"},
      {"COM1=/home/ann/print/job.prn\r\n", 4, Kind::kFile, "/home/ann/print/job.prn"},
      {"COM2=cups:Office_Laser-2.1\n", 5, Kind::kQueue, "Office_Laser-2.1"},
      {"\tCom3\t=\tcups:hp \r", 6, Kind::kQueue, "hp"},
      {"LPT4=script:printer.script", 3, Kind::kScript, "/base/printer.script"},
      {"LPT1=/dev/lp1\nLPT1=/dev/lp2\n", 0, Kind::kDevice, "/dev/lp2"},
      {"COM4=file with spaces.prn\n", 7, Kind::kFile, "/base/file with spaces.prn"},
      {"COM4=a=b.prn\n", 7, Kind::kFile, "/base/a=b.prn"},
  };
  for (const Case& c : cases) {
    // Each text is read into fresh defaults, so no case can pass on what an earlier one set.
    const auto d = read(c.text);
    EXPECT_EQ(d[c.port].kind, c.kind) << c.text;
    EXPECT_EQ(d[c.port].target, c.target) << c.text;
  }
}

TEST(PortsFile, LinesThatNameNoPortOrGiveItNothingAreIgnored) {
  const std::string lines[] = {
      "LPT1=\n",
      "LPT1\n",
      "=/dev/lp3\n",
      "LPT1:=/dev/lp3\n",
      "LPT5=/dev/lp3\n",
      "PRN=/dev/lp3\n",
      "# LPT1=/dev/lp3\n",
      // A byte-order mark is no part of the first line's port name.
      "\xEF\xBB\xBF\xEF\xBB\xBFLPT1=/dev/lp3\n",
  };
  const auto defaults = printing::default_port_destinations();
  for (const std::string& line : lines) {
    const auto d = read(line);
    for (int port = 0; port < 8; ++port) {
      EXPECT_EQ(d[port].kind, defaults[port].kind) << line;
      EXPECT_EQ(d[port].target, defaults[port].target) << line;
    }
  }
  EXPECT_EQ(read("\xEF\xBB\xBFLPT2=/dev/usb/lp0\n")[1].target, "/dev/usb/lp0");
}

// A port given a destination that cannot be used sends nothing: it is not
// left at its own device, where the job would go to the wrong place.
TEST(PortsFile, APortGivenAnUnusableDestinationIsRefusedWithTheReason) {
  const std::string queue_rule = "a queue name may hold only letters, digits, -, _ and .";
  const std::pair<std::string, std::string> cases[] = {
      {"LPT1=cups:Office Laser\n", queue_rule},  // a space would split the argument
      {"LPT1=cups:q;rm -rf ~\n", queue_rule},
      {"LPT1=cups:$(reboot)\n", queue_rule},
      {"LPT1=cups:../q\n", queue_rule},
      {"LPT1=cups:\n", queue_rule},
      {"LPT1=cups:" + std::string(128, 'q') + "\n", queue_rule},
      {"LPT1=/dev/\n", "it names no device"},
      {"LPT1=out/\n", "it is not a file name the program can use"},
      {"LPT1=a\x01"
       "b\n",
       "the destination holds a control character"},
      {"LPT1=script:\n", "it is not a file name the program can use"},
      {"LPT1=/" + std::string(5000, 'p') + "\n", "it is not a file name the program can use"},
  };
  for (const auto& [line, reason] : cases) {
    const auto d = read(line);
    EXPECT_EQ(d[0].kind, Kind::kRefused) << line;
    EXPECT_EQ(d[0].reason, reason) << line;
    EXPECT_EQ(d[0].target.find('\x01'), std::string::npos) << line;
  }
  EXPECT_EQ(read("COM1=cups:Office Laser\n")[4].target, "cups:Office Laser");
}

TEST(PortsFile, IsReadWhereTheSettingsAreReadWithRelativePathsFromItsFolder) {
  const std::string dir = harness::scratch_dir("ports-file");
  harness::write_text_file(dir + "PORTS.INI", "LPT3=jobs/lpt3.prn\nCOM1=cups:desk\n");
  // The folder is process-wide state: it must be set before the load and is put back at the end,
  // or later tests would look in this scratch folder.
  platform::program_dir = dir;
  const auto d = printing::load_port_destinations();
  EXPECT_EQ(d[2].target, dir + "jobs/lpt3.prn");
  EXPECT_EQ(d[4].kind, Kind::kQueue);
  // The file has no line for LPT1, so that port must come through the load with its default.
  EXPECT_EQ(d[0].target, "/dev/lp0");
  platform::reset_program_dirs();
}

}  // namespace

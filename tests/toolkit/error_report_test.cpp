// SPDX-License-Identifier: GPL-2.0-or-later
// The numbered error messages, the disk-space rule of the write error, and
// the handler of device errors with its retry and fail paths through the real
// file layer.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/files.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/error_report.h"

namespace {

using toolkit_test::Script;
using toolkit_test::ToolkitScreen;

// Formats one message into a buffer with eight spare bytes and returns it as a string. The 0x55
// fill makes a write into the spare bytes visible.
std::string error_message(int code, const char* argument) {
  char message[toolkit::kErrorMessageBytes + 8];
  std::memset(message, 0x55, sizeof message);
  toolkit::format_error_message(code, argument, message);
  for (size_t i = toolkit::kErrorMessageBytes; i < sizeof message; ++i) {
    EXPECT_EQ(message[i], 0x55) << "written past the message buffer";
  }
  // The conversion reads up to the first zero byte, so it depends on the formatter ending its text
  // within the buffer.
  return message;
}

TEST(ErrorMessages, TheTableFormatsTheArgumentAndEndsWithASpace) {
  struct Case {
    int code;
    const char* argument;
    const char* message;
  };
  // Code 3 is left out because its wording depends on the file system and has its own test below.
  // Codes 0 and 17 lie outside the table and fall back to the internal error; a null argument
  // prints as nothing, which leaves two spaces in a row.
  const Case cases[] = {
      {1, "KAVIRON.HLP", "File \"KAVIRON.HLP\" not found "},
      {2, "KTAV18R.E24", "Read error from \"KTAV18R.E24\" "},
      {4, "a", "Seek error in \"a\" "},
      {5, "A", "Drive A: is not ready "},
      {6, "/x", "Path \"/x\" does not exist "},
      {7, "C", "Insufficient disk space for swap file on drive 'C' "},
      {8, "a", "File \"a\" is of incorrect format "},
      {9, "TRAD18R.300", "File \"TRAD18R.300\" is of wrong format "},
      {10, "print", "Not enough memory to print "},
      {11, "set_margin", "Unknown name in .ESC file: \"set_margin\" "},
      {12, "LPT1:", "Error during printing to \"LPT1:\" "},
      {13, "pink", "Error in color file: Unknown color name \"pink\" "},
      {14, "frame", "Color of \"frame\" not set "},
      {15, "oops", "Internal error: oops "},
      {16, "99", "Numeric value 99 is out of range "},
      {0, "bad code", "Internal error: bad code "},
      {17, nullptr, "Internal error:  "},
  };
  for (const Case& c : cases) EXPECT_EQ(error_message(c.code, c.argument), c.message);
}

TEST(ErrorMessages, AMessageLongerThan103CharactersIsCut) {
  const std::string name(200, 'n');
  const std::string message = error_message(1, name.c_str());
  // The opening File " takes 6 of the 103 characters, so 97 of the 200 letters fit, and the
  // closing quote and the words after it are lost.
  ASSERT_EQ(message.size(), 103u);
  EXPECT_EQ(message.substr(0, 6), "File \"");
  EXPECT_EQ(message.back(), 'n');
}

TEST(ErrorMessages, ALongPathIsShortenedInItsMiddleToKeepTheMessageWhole) {
  std::string path = "/usr/share";
  while (path.size() < 150) path += "/a-folder-of-an-installed-copy";
  path += "/LESSON4.KAV";
  const std::string message = error_message(1, path.c_str());
  EXPECT_EQ(message.size(), 103u);
  EXPECT_EQ(message.substr(0, 17), "File \"/usr/share/");
  EXPECT_EQ(message.substr(message.size() - 27), ".../LESSON4.KAV\" not found ");
}

// Code 3 has two wordings, chosen by the free space where the file would go. DOC.KAV is never
// created here, so the choice cannot depend on the file itself existing.
TEST(ErrorMessages, AWriteErrorOnAFullFileSystemNamesItsMountPoint) {
  // /proc reports no free blocks at all; a scratch folder has room.
  EXPECT_EQ(error_message(3, "/proc/DOC.KAV"), "Insufficient disk space on '/proc' ");
  const std::string dir = harness::scratch_dir("write-error");
  const std::string file = dir + "DOC.KAV";
  EXPECT_EQ(error_message(3, file.c_str()), "Write error to \"" + file + "\" ");
  // A folder that is gone is a write error, not a full disk.
  EXPECT_EQ(error_message(3, "/no/such/folder/DOC.KAV"),
            "Write error to \"/no/such/folder/DOC.KAV\" ");
}

TEST(ReportError, ShowsTheMessageAndTellsHowItWasClosed) {
  for (const char* keys : {"wait 50\nkey Enter\n", "wait 50\nkey Esc\n"}) {
    // The script file must exist before the screen that plays it, and each key gets a fresh pair,
    // so no key or clock time carries over.
    Script script("report-error", keys);
    ToolkitScreen screen(false, script.path);
    EXPECT_EQ(toolkit::report_error(1, "KAVIRON.HLP"), std::strstr(keys, "Enter")
                                                           ? toolkit::MessageAnswer::kEnter
                                                           : toolkit::MessageAnswer::kEsc);
  }
}

// The counterpart of error_message for device errors, with the same guard bytes. The flag tells a
// character device, such as a printer, from a file on a disk.
std::string device_message(int code, const std::string& path, bool character_device) {
  char message[toolkit::kDeviceErrorMessageBytes + 8];
  std::memset(message, 0x55, sizeof message);
  toolkit::format_device_error_message(code, path, character_device, message);
  for (size_t i = toolkit::kDeviceErrorMessageBytes; i < sizeof message; ++i) {
    EXPECT_EQ(message[i], 0x55) << "written past the handler's buffer";
  }
  return message;
}

TEST(DeviceErrorMessages, DisksByMountPointAndPrintersByPortWhilePrinting) {
  const std::string dir = harness::scratch_dir("device-messages");
  // The mount point is looked up because it differs from one machine to another.
  const std::string mount = platform::mount_point_of(dir);
  EXPECT_EQ(device_message(2, dir + "DOC.KAV", false), "Error: \"drive not ready\" on " + mount);
  // A file that does not exist yet is named by the file system it was going to.
  EXPECT_EQ(device_message(0, dir + "new/deeper/DOC.KAV", false),
            "Error: \"write protect\" on " + mount);
  EXPECT_EQ(device_message(11, dir, false), "Error: \"read fault\" on " + mount);

  // Outside printing, a character device gets the bare name of the error, without its path.
  EXPECT_EQ(device_message(9, "/dev/lp0", true), "printer out of paper");
  EXPECT_EQ(device_message(10, "/dev/lp0", true), "write fault");
  // While printing, codes 9 and 10 get a printer wording and the other codes tried here keep the
  // plain one. The port is the last part of the path without trailing spaces, plus a colon: "LPT1
  // " gives "LPT1:" and "/dev/usb/lp1" gives "lp1:".
  toolkit::printing_in_progress = true;
  EXPECT_EQ(device_message(9, "/dev/lp0", true), "Printer is out of paper");
  EXPECT_EQ(device_message(10, "LPT1    ", true), "Printer is not connected to port \"LPT1:\"");
  EXPECT_EQ(device_message(10, "/dev/usb/lp1", true), "Printer is not connected to port \"lp1:\"");
  EXPECT_EQ(device_message(2, "/dev/lp0", true), "drive not ready");
  EXPECT_EQ(device_message(99, "/dev/lp0", true), "general failure");
  // The printing flag is global and would otherwise still be set in tests that run later in the
  // same process.
  toolkit::reset_error_reports();
}

TEST(DeviceErrorMessages, ALongDeviceNameIsCutToTheBuffer) {
  toolkit::printing_in_progress = true;
  const std::string name = "/dev/" + std::string(200, 'p');
  // The message fills the buffer except for one byte, which holds the terminating zero.
  EXPECT_EQ(device_message(10, name, true).size(), toolkit::kDeviceErrorMessageBytes - 1);
  toolkit::reset_error_reports();
}

// A path that the file layer cannot open for a reason the user could fix at
// the device: opening a socket fails with "no such device or address".
class AbsentDevice {
 public:
  explicit AbsentDevice(const std::string& path) : path_(path) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must fit in sun_path, a short fixed array. A longer one would be cut, and the
    // socket would then stand under another name than path_.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    // Binding creates the socket's name in the folder and fails if that name is taken, so each use
    // needs a folder without it.
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  // Closing the descriptor does not remove the name from the folder.
  ~AbsentDevice() { ::close(fd_); }
  // The user puts the medium in: a readable file takes the socket's place.
  void insert_medium() {
    ::unlink(path_.c_str());
    // The socket's name must be gone first, since opening a socket for writing fails just as
    // opening it for reading does.
    harness::write_text_file(path_, "text");
  }

 private:
  std::string path_;
  int fd_ = -1;
};

// The handler is a free function, so the test hands it the current row's device and counts through
// these globals.
AbsentDevice* g_device = nullptr;
int g_asked = 0;
int g_retries_before_insert = 0;

// The installed handler, with the user fixing the device after some retries.
bool handler_then_fix(int error, const std::string& path, bool character_device) {
  ++g_asked;
  const bool retry = toolkit::critical_error_handler(error, path, character_device);
  // The medium goes in before the handler returns, so the very next attempt finds it. With 2
  // retries before the insert, the first two calls leave the socket in place and the third
  // replaces it. After Esc nothing is inserted.
  if (retry && g_asked > g_retries_before_insert) g_device->insert_medium();
  return retry;
}

TEST(CriticalErrorHandler, EnterRetriesUntilTheReadSucceedsAndEscFailsIt) {
  struct Case {
    const char* keys;
    int retries_before_insert;
    bool opened;
    int asked;
  };
  // The second row needs three Enters: two retries meet the socket again and the third opens the
  // file. In the last row the limit of 5 is never reached, because Esc ends the second question.
  const Case cases[] = {
      {"wait 50\nkey Enter\n", 0, true, 1},
      {"wait 50\nkey Enter\nwait 50\nkey Enter\nwait 50\nkey Enter\n", 2, true, 3},
      {"wait 50\nkey Esc\n", 0, false, 1},
      {"wait 50\nkey Enter\nwait 50\nkey Esc\n", 5, false, 2},
  };
  for (const Case& c : cases) {
    Script script("critical", c.keys);
    ToolkitScreen screen(false, script.path);
    AbsentDevice device(script.dir + "floppy");
    g_device = &device;
    g_asked = 0;
    g_retries_before_insert = c.retries_before_insert;
    platform::set_device_error_handler(handler_then_fix);
    auto file = platform::File::open(script.dir + "floppy", platform::File::Mode::kRead);
    // The handler must be removed before the row ends, because g_device points to a local object
    // that is destroyed there.
    platform::set_device_error_handler(nullptr);
    EXPECT_EQ(file != nullptr, c.opened) << c.keys;
    EXPECT_EQ(g_asked, c.asked) << c.keys;
  }
}

}  // namespace

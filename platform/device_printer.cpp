// SPDX-License-Identifier: GPL-2.0-or-later
// A printer device written directly: the kernel's parallel printers
// (/dev/lpN), USB printers (/dev/usb/lpN), serial lines (/dev/ttySN) and
// any other character device. The parallel and USB printer drivers report
// their status through LPGETSTATUS and the parallel one resets the printer
// with LPRESET; a serial line is put in raw mode, so every byte goes out as
// it is. Writes never block: a device that stops taking bytes is waited for
// up to a time-out and then reported.
#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/files.h"
#include "platform/monotonic_ms.h"
#include "platform/printer_device.h"

namespace platform {
namespace {

constexpr unsigned kParallelPrinterMajor = 6;
constexpr unsigned kUsbPrinterMajor = 180;
// How long a device may take no byte before the write is given up: a
// parallel printer is asked again by the program after a second; a serial
// printer may hold its line for a while as it prints from its buffer.
constexpr int64_t kParallelStallMs = 2000;
constexpr int64_t kSerialStallMs = 30000;
constexpr long kRetryStepNs = 5L * 1000 * 1000;

int open_for_writing(const std::string& path) {
  for (;;) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

// The status byte of an open device; one whose driver reports no status is
// ready. Only the printer drivers are asked: to another device the request
// number could mean something else.
uint8_t device_status(int fd, unsigned major) {
  if (major != kParallelPrinterMajor && major != kUsbPrinterMajor) return kPrinterReady;
  int status = 0;
  if (::ioctl(fd, LPGETSTATUS, &status) != 0) return kPrinterReady;
  return major == kParallelPrinterMajor ? status_from_parallel_register(status)
                                        : status_from_usb_port_status(status);
}

// The terminals put in raw mode with their settings before, so that a
// program ending with one open (a signal, a quit in the middle of a job)
// leaves none in raw mode.
struct SavedTerminal {
  int fd;
  termios settings;
};
std::vector<SavedTerminal>& saved_terminals() {
  static std::vector<SavedTerminal> terminals;
  return terminals;
}

void restore_terminal(int fd) {
  auto& terminals = saved_terminals();
  for (auto it = terminals.begin(); it != terminals.end(); ++it) {
    if (it->fd != fd) continue;
    ::tcsetattr(fd, TCSANOW, &it->settings);
    terminals.erase(it);
    return;
  }
}

class DevicePrinter final : public PrinterDevice {
 public:
  DevicePrinter(int fd, unsigned major, PrinterLine line, std::string port_name)
      : fd_(fd),
        major_(major),
        tty_(::isatty(fd) == 1),
        line_(line),
        port_name_(std::move(port_name)) {
    if (tty_) {
      termios settings{};
      if (::tcgetattr(fd_, &settings) == 0) {
        saved_terminals().push_back({fd_, settings});
        ::cfmakeraw(&settings);
        ::tcsetattr(fd_, TCSANOW, &settings);
      }
    }
  }
  ~DevicePrinter() override { close(false); }

  uint8_t status() override { return device_status(fd_, major_); }

  uint8_t initialise() override {
    if (major_ == kParallelPrinterMajor) ::ioctl(fd_, LPRESET);
    if (tty_) ::tcflush(fd_, TCOFLUSH);
    return status();
  }

  PrinterWrite write(const uint8_t* bytes, long count) override {
    PrinterWrite result;
    const int64_t stall_ms = line_ == PrinterLine::kParallel ? kParallelStallMs : kSerialStallMs;
    int64_t deadline = monotonic_ms() + stall_ms;
    while (result.taken < count) {
      const ssize_t put =
          ::write(fd_, bytes + result.taken, static_cast<size_t>(count - result.taken));
      if (put > 0) {
        result.taken += put;
        deadline = monotonic_ms() + stall_ms;
        continue;
      }
      const int error = put < 0 ? errno : EAGAIN;
      if (error == EINTR) continue;
      const bool stalled = error == EAGAIN || error == EWOULDBLOCK;
      if (stalled && monotonic_ms() < deadline) {
        const timespec step{0, kRetryStepNs};
        ::nanosleep(&step, nullptr);
        continue;
      }
      if (line_ == PrinterLine::kParallel) {
        result.status = refused_status(stalled);
        return result;
      }
      // A serial line's error is a character device's: the user is asked
      // to put it right and retry, as for any device error.
      const int code = error == ENOSPC ? kPrinterOutOfPaper : kWriteFault;
      if (!ask_device_error_handler(code, port_name_, true)) return result;
      deadline = monotonic_ms() + stall_ms;
    }
    return result;
  }

  bool close(bool keep) override {
    if (fd_ < 0) return true;
    // What a serial line still holds of a cancelled job is not sent; a
    // finished job's last bytes go out before the line gets its settings
    // back.
    if (!keep && tty_) ::tcflush(fd_, TCOFLUSH);
    if (keep && tty_) ::tcdrain(fd_);
    if (tty_) restore_terminal(fd_);
    const bool closed = ::close(fd_) == 0 || errno == EINTR;
    fd_ = -1;
    return closed;
  }

 private:
  // Why a byte was not taken, as a status that says the printer refused it.
  uint8_t refused_status(bool stalled) {
    uint8_t s = status();
    if (stalled) s |= kPrinterTimeOut;
    if ((s & kPrinterRefusedBits) == 0) s |= kPrinterIoError;
    return s;
  }

  int fd_;
  unsigned major_;
  bool tty_;
  PrinterLine line_;
  std::string port_name_;
};

}  // namespace

void restore_printer_terminals() {
  for (const SavedTerminal& terminal : saved_terminals()) {
    ::tcsetattr(terminal.fd, TCSANOW, &terminal.settings);
  }
  saved_terminals().clear();
}

std::unique_ptr<PrinterDevice> open_device_printer(const std::string& path, PrinterLine line,
                                                   const std::string& port_name, std::string* why) {
  const int fd = open_for_writing(path);
  if (fd < 0) {
    if (why) *why = std::strerror(errno);
    return nullptr;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) {
    if (why) *why = "it is not a device";
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<DevicePrinter>(fd, major(st.st_rdev), line, port_name);
}

uint8_t probe_device_status(const std::string& path) {
  const int fd = open_for_writing(path);
  if (fd < 0) return kPrinterIoError;
  struct stat st {};
  uint8_t status = kPrinterIoError;
  if (::fstat(fd, &st) == 0 && S_ISCHR(st.st_mode)) status = device_status(fd, major(st.st_rdev));
  ::close(fd);
  return status;
}

}  // namespace platform

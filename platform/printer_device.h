// SPDX-License-Identifier: GPL-2.0-or-later
// The byte channel to a printer. A port's bytes go to one destination: a
// printer device (a parallel or USB printer, a serial line), a file, a CUPS
// print queue, or, on the headless backend only, a scripted stand-in printer.
// Whatever the destination, the channel speaks in the PC's printer status
// byte, so the program's ready test, error classes and retries are the same
// for all of them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// The printer status byte, bit for bit as the PC BIOS printer service gives it.
constexpr uint8_t kPrinterNotBusy = 0x80;
constexpr uint8_t kPrinterAcknowledge = 0x40;
constexpr uint8_t kPrinterPaperOut = 0x20;
constexpr uint8_t kPrinterSelected = 0x10;
constexpr uint8_t kPrinterIoError = 0x08;
constexpr uint8_t kPrinterTimeOut = 0x01;
// A printer that is on line and idle.
constexpr uint8_t kPrinterReady = kPrinterNotBusy | kPrinterSelected;
// Any of these bits means the printer did not take a byte.
constexpr uint8_t kPrinterRefusedBits = kPrinterPaperOut | kPrinterIoError | kPrinterTimeOut;

// The status byte for what a device reports through LPGETSTATUS. A parallel
// port gives its status register, whose acknowledge and error lines read
// inverted against the status byte; a USB printer gives the port status of
// its class (paper empty, selected, not error), which has no busy line.
uint8_t status_from_parallel_register(int status_register);
uint8_t status_from_usb_port_status(int port_status);

struct PrinterDestination {
  enum class Kind {
    kDevice,   // a device path, written directly
    kFile,     // a file written under a temporary name, put in place when the job ends well
    kQueue,    // a CUPS queue: the bytes go raw to its client program
    kScript,   // a scripted printer (headless backend only)
    kRefused,  // a destination named that cannot be used: nothing is opened
  };
  Kind kind = Kind::kDevice;
  std::string target;  // the path, or the queue's name; for kRefused, the text as given
  std::string reason;  // for kRefused, why it cannot be used
};

// The destination as the user wrote it, for messages ("cups:office").
std::string destination_text(const PrinterDestination& destination);

// How the program drives the port: a parallel port reads the status and
// hands bytes over until one is refused; a serial port only writes, and its
// device errors go to the device-error handler (platform/files.h), named by
// the port.
enum class PrinterLine { kParallel, kSerial };

struct PrinterWrite {
  long taken = 0;  // the bytes accepted, from the first on
  // When not all were taken: the status that tells why the next one was not
  // (always with one of kPrinterRefusedBits set).
  uint8_t status = kPrinterReady;
};

// While a print job waits on its destination (a queue's client taking the
// job), this is asked every few milliseconds; true cancels the wait and
// drops the job. It may also throw, as a key check does when the program is
// to end, which drops the job too.
using PrinterWaitCheck = std::function<bool()>;

// One destination, open for one print job.
class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  // What a wait on this destination asks; a destination that never makes
  // the job wait ignores it.
  virtual void set_wait_check(PrinterWaitCheck check) { static_cast<void>(check); }
  virtual uint8_t status() = 0;
  // Resets the printer, which drops what it holds; returns the status after.
  virtual uint8_t initialise() = 0;
  // Hands over bytes until the printer refuses one or stalls past a time-out.
  virtual PrinterWrite write(const uint8_t* bytes, long count) = 0;
  // Ends the output. With keep false (a cancelled or failed job) what was
  // sent is dropped where that can be done: no file is left and no queued
  // job is printed. False when output that was to be kept was lost.
  virtual bool close(bool keep) = 0;
  // Why output was lost, where the destination can say more than its
  // status does (empty otherwise).
  virtual std::string failure() const { return {}; }
};

// Opens the destination for a job on a port named port_name ("LPT1"), or
// null, with the reason in *why (when given), when it cannot be opened.
std::unique_ptr<PrinterDevice> open_printer_device(const PrinterDestination& destination,
                                                   PrinterLine line, const std::string& port_name,
                                                   std::string* why = nullptr);

// The status of a destination that no job holds open: a device is asked,
// a file or a queue is always ready, a device that cannot be opened is off
// line.
uint8_t probe_printer_status(const PrinterDestination& destination);

// A name that can be handed to the queue's client as it is: 1 to 127
// letters, digits, '-', '_' and '.'.
bool is_plain_queue_name(const std::string& name);

// The kinds, one to a file of platform/.
std::unique_ptr<PrinterDevice> open_device_printer(const std::string& path, PrinterLine line,
                                                   const std::string& port_name,
                                                   std::string* why = nullptr);
uint8_t probe_device_status(const std::string& path);
std::unique_ptr<PrinterDevice> open_file_printer(const std::string& path,
                                                 std::string* why = nullptr);
std::unique_ptr<PrinterDevice> open_queue_printer(const std::string& queue,
                                                  std::string* why = nullptr);
// The running backend's scripted stand-in printer of the script file at
// path; only the headless backend has one (null otherwise).
std::unique_ptr<PrinterDevice> open_scripted_printer(const std::string& path);

// Puts back every terminal a printer job put in raw mode (at the job's end
// each is put back by its own close; this is for a program that ends with
// one open).
void restore_printer_terminals();

}  // namespace platform

// SPDX-License-Identifier: GPL-2.0-or-later
// The parallel printer's status: reading it, waiting for the printer to be
// ready, asking the user when it is not, and Esc while the program waits.
#include "platform/platform.h"
#include "printing/ports_file.h"
#include "printing/printer_port.h"
#include "toolkit/clock.h"
#include "toolkit/journal.h"
#include "toolkit/key_input.h"
#include "toolkit/prompt.h"

namespace printing {
namespace {

constexpr int kTimeoutWaits = 5;
constexpr int kTimeoutWaitMs = 1000;
constexpr uint8_t kSelectedAndTimedOut = platform::kPrinterSelected | platform::kPrinterTimeOut;

// The printer service's "initialise": resets the printer, which drops what
// it holds, and gives the status after.
uint8_t initialise_printer(PrintJob& job, int port) {
  if (platform::PrinterDevice* device = open_parallel_device(job, port))
    return device->initialise();
  return printer_status(job, port);
}

}  // namespace

uint8_t printer_status(PrintJob& job, int port) {
  if (port < 0 || port >= kFirstSerialPort) return platform::kPrinterIoError;
  if (platform::PrinterDevice* device = open_parallel_device(job, port)) return device->status();
  return platform::probe_printer_status(load_port_destinations()[port]);
}

bool wait_printer_ready(PrintJob& job, int port, bool initialise) {
  if (initialise) {
    job.reinitialised = true;
    return printer_ready(initialise_printer(job, port));
  }
  for (uint8_t status = printer_status(job, port); !printer_ready(status);
       status = printer_status(job, port)) {
    if (!printer_error_prompt(job, status)) return false;
  }
  return true;
}

const char* printer_error_message(uint8_t status) {
  const bool out_of_paper = (status & platform::kPrinterPaperOut) != 0 &&
                            (status & (platform::kPrinterIoError | platform::kPrinterTimeOut)) != 0;
  if (out_of_paper) return kOutOfPaperMessage;
  if (status == kSelectedAndTimedOut) return kTimeoutMessage;
  return kOffLineMessage;
}

bool printer_error_prompt(PrintJob& job, uint8_t status) {
  // A printer that timed out while selected is often only busy for a while
  // (a form feed, a long line): it is given a few seconds before the user is
  // told.
  if (status == kSelectedAndTimedOut) {
    for (int wait = 0; wait < kTimeoutWaits; ++wait) {
      toolkit::delay_ms(kTimeoutWaitMs);
      if (byte_accepted(printer_status(job, job.printer.port))) return true;
    }
  }
  job.prompt_shown = true;
  if (toolkit::show_retry_message(printer_error_message(status)) ==
      toolkit::MessageAnswer::kEnter) {
    return true;
  }
  initialise_printer(job, job.printer.port);
  job.reinitialised = true;
  return false;
}

bool check_print_cancel(PrintJob& job) {
  // The preview reads its own keys; its job sends nothing to cancel.
  if (job.output == JobOutput::kPreview) return false;
  if (!toolkit::key_available()) return false;
  // While a journal plays back a key is always "available"; only a key
  // really waiting on the keyboard is taken, so the job never stops for one.
  if (toolkit::playback_open() && !platform::key_waiting(nullptr)) return false;
  if (!toolkit::read_key().is(toolkit::kEsc)) return false;
  job.cancelled = true;
  job.esc_pressed = true;
  return true;
}

void let_esc_cancel_waits(PrintJob& job, platform::PrinterDevice& device) {
  device.set_wait_check([&job] { return check_print_cancel(job); });
}

}  // namespace printing

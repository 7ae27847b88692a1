// SPDX-License-Identifier: GPL-2.0-or-later
// Sending bytes: to a parallel port with its status checks and retries, to a
// serial port as they are. Once the job is cancelled nothing more is sent.
#include <cstring>

#include "printing/printer_port.h"
#include "toolkit/clock.h"

namespace printing {
namespace {

constexpr int kRetryWaitMs = 1000;

}  // namespace

int send_to_parallel(PrintJob& job, int port, const uint8_t* bytes, int count) {
  const uint8_t status = printer_status(job, port);
  if (!byte_accepted(status) && !printer_error_prompt(job, status)) return 0;
  if (check_print_cancel(job)) return 0;
  int sent = 0;
  int failures = 0;  // of the byte at sent
  while (sent < count) {
    platform::PrinterWrite put;
    put.status = platform::kPrinterIoError;
    if (platform::PrinterDevice* device = open_parallel_device(job, port)) {
      put = device->write(bytes + sent, count - sent);
    }
    if (put.taken > 0) {
      sent += static_cast<int>(put.taken);
      failures = 0;
      if (sent >= count) break;
    }
    // The byte at sent was refused. The first time the printer gets a
    // second (and the user a chance to press Esc); after that the user is
    // asked.
    if (++failures == 1) {
      if (check_print_cancel(job)) return 0;
      toolkit::delay_ms(kRetryWaitMs);
    } else if (!printer_error_prompt(job, put.status)) {
      return sent;
    }
  }
  return count;
}

int send_printer_bytes(PrintJob& job, const uint8_t* bytes, int count) {
  if (job.cancelled || count <= 0 || bytes == nullptr) return 0;
  int written = 0;
  if (!is_serial_port(job.printer.port)) {
    written = send_to_parallel(job, job.printer.port, bytes, count);
  } else if (job.serial_output) {
    written = static_cast<int>(job.serial_output->write(bytes, count).taken);
  }
  if (written < count) job.cancelled = true;
  return written;
}

int send_printer_string(PrintJob& job, const char* text) {
  if (text == nullptr) return 0;
  return send_printer_bytes(job, reinterpret_cast<const uint8_t*>(text),
                            static_cast<int>(std::strlen(text)));
}

}  // namespace printing

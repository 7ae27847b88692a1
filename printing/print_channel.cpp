// SPDX-License-Identifier: GPL-2.0-or-later
// The channel's life over a job: opening the job's port's
// destination at the start, and at the end the reset string or, after a
// cancel, a reset of the parallel printer, then the close.
#include <string>

#include "printing/ports_file.h"
#include "printing/print_reports.h"
#include "printing/printer_port.h"

namespace printing {

void drop_printer_output(PrintJob& job) {
  if (job.serial_output) job.serial_output->close(false);
  if (job.parallel_output) job.parallel_output->close(false);
  job.serial_output.reset();
  job.parallel_output.reset();
  job.parallel_port = -1;
}

platform::PrinterDevice* open_parallel_device(PrintJob& job, int port) {
  return port == job.parallel_port ? job.parallel_output.get() : nullptr;
}

std::string port_destination_text(PrintJob& job) {
  if (job.printer.port < 0 || job.printer.port >= kPrinterPortCount) return {};
  return platform::destination_text(job.destination);
}

void report_destination_error(PrintJob& job, const std::string& destination,
                              const std::string& reason) {
  job.reports.message("Error during printing to \"" + destination + "\": " + reason + " ");
}

bool open_printer_output(PrintJob& job) {
  drop_printer_output(job);
  job.output_failure.clear();
  const int port = job.printer.port;
  if (port < 0 || port >= kPrinterPortCount) return false;
  const bool serial = is_serial_port(port);
  job.destination = load_port_destinations()[port];
  const platform::PrinterDestination& destination = job.destination;
  std::string why;
  auto device = platform::open_printer_device(
      destination, serial ? platform::PrinterLine::kSerial : platform::PrinterLine::kParallel,
      std::string(kPortNames[port], 4), &why);
  if (!device) {
    // Nothing is sent anywhere else: the user is told where and why.
    report_destination_error(job, platform::destination_text(destination),
                             why.empty() ? "it cannot be opened" : why);
    return false;
  }
  let_esc_cancel_waits(job, *device);
  if (serial) {
    job.serial_output = std::move(device);
    return true;
  }
  job.parallel_output = std::move(device);
  job.parallel_port = port;
  if (wait_printer_ready(job, port, false)) return true;
  drop_printer_output(job);
  return false;
}

void close_printer_output(PrintJob& job, const char* reset_string) {
  if (job.serial_output) {
    if (!job.cancelled) send_printer_string(job, reset_string);
    if (!job.serial_output->close(!job.cancelled)) {
      job.cancelled = true;
      job.output_failure = job.serial_output->failure();
    }
    job.serial_output.reset();
  }
  if (job.parallel_output) {
    if (!job.reinitialised) {
      if (job.cancelled) {
        wait_printer_ready(job, job.parallel_port, true);
      } else {
        send_printer_string(job, reset_string);
      }
    }
    if (!job.parallel_output->close(!job.cancelled)) {
      job.cancelled = true;
      job.output_failure = job.parallel_output->failure();
    }
    job.parallel_output.reset();
    job.parallel_port = -1;
  }
}

}  // namespace printing

// SPDX-License-Identifier: GPL-2.0-or-later
// The channel's state and its life over a job: opening the current port's
// destination at the start, and at the end the reset string or, after a
// cancel, a reset of the parallel printer, then the close.
#include <string>

#include "printing/ports_file.h"
#include "printing/print_reports.h"
#include "printing/printer_port.h"

namespace printing {

bool print_cancelled = false;
bool print_esc_pressed = false;
bool printer_prompt_shown = false;
bool printer_reinitialised = false;
std::unique_ptr<platform::PrinterDevice> serial_output;
std::unique_ptr<platform::PrinterDevice> parallel_output;

namespace {

int g_parallel_output_port = -1;
// Why the last job's output was lost, as its destination tells it.
std::string g_output_failure;

void drop_outputs() {
  if (serial_output) serial_output->close(false);
  if (parallel_output) parallel_output->close(false);
  serial_output.reset();
  parallel_output.reset();
  g_parallel_output_port = -1;
}

}  // namespace

platform::PrinterDevice* open_parallel_device(int port) {
  return port == g_parallel_output_port ? parallel_output.get() : nullptr;
}

std::string port_destination_text() {
  if (printer_port < 0 || printer_port >= kPrinterPortCount) return {};
  return platform::destination_text(load_port_destinations()[printer_port]);
}

void report_destination_error(const std::string& destination, const std::string& reason) {
  show_print_message("Error during printing to \"" + destination + "\": " + reason + " ");
}

const std::string& output_failure() {
  return g_output_failure;
}

bool open_printer_output() {
  drop_outputs();
  g_output_failure.clear();
  const int port = printer_port;
  if (port < 0 || port >= kPrinterPortCount) return false;
  const bool serial = is_serial_port(port);
  const platform::PrinterDestination destination = load_port_destinations()[port];
  std::string why;
  auto device = platform::open_printer_device(
      destination, serial ? platform::PrinterLine::kSerial : platform::PrinterLine::kParallel,
      std::string(kPortNames[port], 4), &why);
  if (!device) {
    // Nothing is sent anywhere else: the user is told where and why.
    report_destination_error(platform::destination_text(destination),
                             why.empty() ? "it cannot be opened" : why);
    return false;
  }
  if (serial) {
    serial_output = std::move(device);
    return true;
  }
  parallel_output = std::move(device);
  g_parallel_output_port = port;
  if (wait_printer_ready(port, false)) return true;
  drop_outputs();
  return false;
}

void close_printer_output(const char* reset_string) {
  if (serial_output) {
    if (!print_cancelled) send_printer_string(reset_string);
    if (!serial_output->close(!print_cancelled)) {
      print_cancelled = true;
      g_output_failure = serial_output->failure();
    }
    serial_output.reset();
  }
  if (parallel_output) {
    if (!printer_reinitialised) {
      if (print_cancelled) {
        wait_printer_ready(g_parallel_output_port, true);
      } else {
        send_printer_string(reset_string);
      }
    }
    if (!parallel_output->close(!print_cancelled)) {
      print_cancelled = true;
      g_output_failure = parallel_output->failure();
    }
    parallel_output.reset();
    g_parallel_output_port = -1;
  }
}

void clear_print_flags() {
  print_cancelled = false;
  print_esc_pressed = false;
  printer_prompt_shown = false;
  printer_reinitialised = false;
}

void reset_printer_port() {
  drop_outputs();
  clear_print_flags();
  g_output_failure.clear();
}

}  // namespace printing

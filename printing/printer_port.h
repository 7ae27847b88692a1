// SPDX-License-Identifier: GPL-2.0-or-later
// The printer port: everything a print job sends leaves the program here,
// as bytes to one of eight ports. The four parallel ports read the printer's
// status, wait for it, ask the user what to do when it is not ready and hand
// the bytes over one by one; the four serial ports only write. Esc cancels
// the job whenever the program waits for the printer. Where each port's
// bytes really go is told by PORTS.INI (printing/ports_file.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/printer_device.h"
#include "printing/print_job.h"
#include "printing/printer_choice.h"

namespace printing {

constexpr const char* kPortNames[kPrinterPortCount] = {
    "LPT1:", "LPT2:", "LPT3:", "LPT4:", "COM1:", "COM2:", "COM3:", "COM4:"};
constexpr int kFirstSerialPort = 4;
inline bool is_serial_port(int port) {
  return port >= kFirstSerialPort;
}

// The messages of a printer that is not ready.
constexpr const char* kOutOfPaperMessage = "Printer is out of paper ";
constexpr const char* kTimeoutMessage = "Printer timeout (maybe jammed)";
constexpr const char* kOffLineMessage = "Printer is off line ";

struct PrintJob;

// The device of the parallel port while a job runs on it, else null.
platform::PrinterDevice* open_parallel_device(PrintJob& job, int port);

// True when a status byte means ready, and when it means a byte was taken.
inline bool printer_ready(uint8_t status) {
  return (status & 0xB9) == 0x90;
}
inline bool byte_accepted(uint8_t status) {
  return (status & platform::kPrinterRefusedBits) == 0;
}

// The status byte of a parallel port.
uint8_t printer_status(PrintJob& job, int port);
// True when the parallel printer is ready. With initialise it is reset
// first and its answer decides; otherwise the user is asked while it is not
// ready, and a refused retry gives false.
bool wait_printer_ready(PrintJob& job, int port, bool initialise);
// Tells the user what is wrong with the printer of the current port; true
// to try again (Enter), false to give up (Esc, which resets the printer). A
// time-out (0x11) that clears within five seconds is retried unasked.
bool printer_error_prompt(PrintJob& job, uint8_t status);
// The message printer_error_prompt shows for a status.
const char* printer_error_message(uint8_t status);
// Takes a waiting key; Esc cancels the job (true), any other key is dropped.
bool check_print_cancel(PrintJob& job);
// A destination of the job that makes it wait (a queue's client, also while
// it is closed at the job's end) lets Esc cancel the wait, and a request to
// end the program end it.
void let_esc_cancel_waits(PrintJob& job, platform::PrinterDevice& device);

// Hands bytes to a parallel port; the count it took.
int send_to_parallel(PrintJob& job, int port, const uint8_t* bytes, int count);
// Sends bytes to the current port unless the job is cancelled; a short count
// cancels it. The count sent.
int send_printer_bytes(PrintJob& job, const uint8_t* bytes, int count);
int send_printer_string(PrintJob& job, const char* text);

// At the start of a job: opens the current port's destination, and on a
// parallel port waits for the printer. False fails the start; a
// destination that cannot be opened is reported with the reason, and
// nothing is sent anywhere else.
bool open_printer_output(PrintJob& job);
// The current port's destination as written ("cups:office", "/dev/lp0").
std::string port_destination_text(PrintJob& job);
// The printer error message with the destination and the reason.
void report_destination_error(PrintJob& job, const std::string& destination,
                              const std::string& reason);
// At the end of a job: sends the printer definition's reset string, or
// resets a parallel printer after a cancel, and closes the output; a close
// that fails cancels the job.
void close_printer_output(PrintJob& job, const char* reset_string);

}  // namespace printing

// SPDX-License-Identifier: GPL-2.0-or-later
// Commands of the printer definition on their way to the port.
#include "printing/printer_output.h"
#include "printing/printer_port.h"

namespace printing {

// A job that makes page images has no port: its pages are images, not
// commands.
void send_bytes(PrintJob& job, const uint8_t* bytes, int count) {
  if (!job.makes_page_images()) send_printer_bytes(job, bytes, count);
}

void send_byte(PrintJob& job, uint8_t byte) {
  send_bytes(job, &byte, 1);
}

void send_text(PrintJob& job, const std::string& text) {
  send_bytes(job, reinterpret_cast<const uint8_t*>(text.data()), static_cast<int>(text.size()));
}

void send_command(PrintJob& job, Command command) {
  send_text(job, printer_command(job.commands, command));
}

void send_template(PrintJob& job, Command command, int number) {
  send_text(job, expand_command(job.commands, command, number));
}

}  // namespace printing

// SPDX-License-Identifier: GPL-2.0-or-later
// Commands of the printer definition on their way to the port.
#include "printing/printer_output.h"
#include "printing/printer_port.h"
#include "printing/printer_table.h"

namespace printing {

// The PDF document has no port: its pages are images, not commands.
void send_bytes(const uint8_t* bytes, int count) {
  if (!is_pdf(printer_model)) send_printer_bytes(bytes, count);
}

void send_byte(uint8_t byte) {
  send_bytes(&byte, 1);
}

void send_text(const std::string& text) {
  send_bytes(reinterpret_cast<const uint8_t*>(text.data()), static_cast<int>(text.size()));
}

void send_command(Command command) {
  send_text(printer_command(command));
}

void send_template(Command command, int number) {
  send_text(expand_command(command, number));
}

}  // namespace printing

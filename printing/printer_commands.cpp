// SPDX-License-Identifier: GPL-2.0-or-later
#include "printing/printer_commands.h"

namespace printing {

// Keeps one byte string per command, reached by enum value or slot number. The definition reader
// turns a name into a slot with command_slot and fills it; senders then read or expand it. This
// list, the Command enum and the slots share one order, so they must change together.
const char* const kCommandNames[kCommandCount] = {
    "reset",
    "set_left_margin",
    "set_top_margin",
    "select_10_cpi",
    "send_graphics_60_120",
    "send_graphics_60_120_draft",
    "send_graphics_180_180",
    "send_graphics_180_360",
    "select_unidirection",
    "select_letter_quality",
    "vert_180_down",
    "vert_180_mul",
    "horiz_60_abs",
    "select_8_lpi",
    "lines_per_page",
    "graphics_res",
    "start_graphics",
    "send_graphics",
    "end_graphics",
    "tiff_compress",
    "horiz_300",
    "horiz_300_right",
    "vert_300",
    "vert_300_down",
    "assign_font_id",
    "make_font_permanent",
    "select_font_id",
    "underline_on",
    "underline_off",
    "multiple_copies",
    "set_page_size",
};

const std::string& printer_command(const PrinterCommands& commands, Command command) {
  return commands[static_cast<size_t>(command)];
}

const std::string& printer_command(const PrinterCommands& commands, int slot) {
  static const std::string none;
  return slot >= 0 && slot < kCommandCount ? commands[static_cast<size_t>(slot)] : none;
}

int command_slot(const std::string& name) {
  for (int slot = 0; slot < kCommandCount; ++slot) {
    if (name == kCommandNames[slot]) return slot;
  }
  return -1;
}

std::string expand_command(const PrinterCommands& commands, Command command, int number) {
  std::string text = printer_command(commands, command);
  const size_t at = text.find("%d");
  if (at != std::string::npos) text.replace(at, 2, std::to_string(number));
  return text;
}

void clear_printer_commands(PrinterCommands& commands) {
  for (std::string& command : commands) command.clear();
}

}  // namespace printing

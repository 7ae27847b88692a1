// SPDX-License-Identifier: GPL-2.0-or-later
// The command table: the control sequences of the chosen printer, one byte
// string per command name, read from its definition file. The print job
// sends them by name; nothing printer-specific is written in the code.
#pragma once

#include <array>
#include <string>

namespace printing {

// The command vocabulary in slot order, named as the definition files name
// them. Some are sent as stored, some are followed by binary argument bytes
// and some are templates whose "%d" is replaced by a number
// (expand_command).
enum class Command : int {
  reset,
  set_left_margin,
  set_top_margin,
  select_10_cpi,
  send_graphics_60_120,
  send_graphics_60_120_draft,
  send_graphics_180_180,
  send_graphics_180_360,
  select_unidirection,
  select_letter_quality,
  vert_180_down,
  vert_180_mul,
  horiz_60_abs,
  select_8_lpi,
  lines_per_page,
  graphics_res,
  start_graphics,
  send_graphics,
  end_graphics,
  tiff_compress,
  horiz_300,
  horiz_300_right,
  vert_300,
  vert_300_down,
  assign_font_id,
  make_font_permanent,
  select_font_id,
  underline_on,
  underline_off,
  multiple_copies,
  set_page_size,
};
constexpr int kCommandCount = 31;
// A slot holds at most this many bytes, none of them zero.
constexpr size_t kCommandBytes = 15;

// The names of the slots, as written in the definition files.
extern const char* const kCommandNames[kCommandCount];

// A model's command slots, from its definition file; empty means the
// command sends nothing.
using PrinterCommands = std::array<std::string, kCommandCount>;

const std::string& printer_command(const PrinterCommands& commands, Command command);
// An empty one out of range.
const std::string& printer_command(const PrinterCommands& commands, int slot);
// The slot of a name (compared exactly, case and blanks count), or -1.
int command_slot(const std::string& name);

// A template command with its first "%d" replaced by number in decimal
// (negative with a minus sign). Every other byte stays as it is: the
// command is file data and is never used as a format.
std::string expand_command(const PrinterCommands& commands, Command command, int number);

// Empties every slot.
void clear_printer_commands(PrinterCommands& commands);

}  // namespace printing

// SPDX-License-Identifier: GPL-2.0-or-later
// Printer definition files (E24.ESC, X24.ESC, LJ2.ESC in fonts_dir): text
// lines of a command name, "=" and the command in double quotes. A lower-case
// "e" as the command's first character stands for the escape character;
// every other byte stands for itself. Lines without "=" are comments.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "printing/print_reports.h"
#include "printing/printer_commands.h"

namespace printing {

struct PrintJob;

// Empties the job's command table and reads the definition file of its
// printer model into it. False, after reporting, when the file is missing or
// cannot be read, or held an unknown name or a command too long for its slot;
// the rest of the file is still read.
bool load_printer_definition(PrintJob& job);

// Reads a definition file's bytes, given in any pieces, into a command table;
// a line naming no command is reported.
// The bytes are taken as a text-mode read gives them: CR LF is a line end and
// the DOS end-of-file mark ends the file. Lines are taken in pieces of at most
// 79 characters, each handled as a line of its own.
class DefinitionReader {
 public:
  DefinitionReader(std::array<std::string, kCommandCount>& commands, const PrintReports& reports)
      : commands_(commands), reports_(reports) {}
  void feed(const uint8_t* data, size_t size);
  // Takes the last line; true when every line with "=" named a command and
  // every command fitted its slot.
  bool finish();

 private:
  void add(char c);
  void take_piece();

  std::array<std::string, kCommandCount>& commands_;
  const PrintReports& reports_;
  std::string piece_;
  bool carriage_return_ = false;  // a CR waits to see whether LF follows
  bool ended_ = false;
  bool all_taken_ = true;
};

}  // namespace printing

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

#include "printing/printer_commands.h"

namespace printing {

// Empties the command table and reads the definition file of the current
// printer_model into it. False, after reporting, when the file is missing or
// cannot be read, or held an unknown name or a command too long for its slot;
// the rest of the file is still read.
bool load_printer_definition();

// Reads a definition file's bytes, given in any pieces, into a command table.
// The bytes are taken as a text-mode read gives them: CR LF is a line end and
// the DOS end-of-file mark ends the file. Lines are taken in pieces of at most
// 79 characters, each handled as a line of its own.
class DefinitionReader {
 public:
  explicit DefinitionReader(std::array<std::string, kCommandCount>& commands)
      : commands_(commands) {}
  void feed(const uint8_t* data, size_t size);
  // Takes the last line; true when every line with "=" named a command and
  // every command fitted its slot.
  bool finish();

 private:
  void add(char c);
  void take_piece();

  std::array<std::string, kCommandCount>& commands_;
  std::string piece_;
  bool carriage_return_ = false;  // a CR waits to see whether LF follows
  bool ended_ = false;
  bool all_taken_ = true;
};

}  // namespace printing

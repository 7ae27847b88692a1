// SPDX-License-Identifier: GPL-2.0-or-later
// Printer definition files of any bytes fill the command table without
// fault, every command within its slot; the reports are caught.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "printing/print_reports.h"
#include "printing/printer_commands.h"
#include "printing/printer_definition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const printing::PrintReports reports([](int, const std::string&) {});
  std::array<std::string, printing::kCommandCount> commands;
  printing::DefinitionReader reader(commands, reports);
  // In two pieces, so a line split between reads is taken whole.
  const size_t half = size / 2;
  reader.feed(data, half);
  reader.feed(data + half, size - half);
  reader.finish();
  for (const std::string& command : commands) {
    if (command.size() > printing::kCommandBytes || command.find('\0') != std::string::npos) {
      std::abort();
    }
  }
  return 0;
}

// SPDX-License-Identifier: GPL-2.0-or-later
// Printer scripts of the headless backend, of any bytes, are read without
// fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/scripted_printer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::PrinterScript script;
  std::string error;
  platform::parse_printer_script(std::string(reinterpret_cast<const char*>(data), size), "fuzz",
                                 script, error);
  return 0;
}

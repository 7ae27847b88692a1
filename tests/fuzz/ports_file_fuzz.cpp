// SPDX-License-Identifier: GPL-2.0-or-later
// PORTS.INI files of any bytes are read without fault, and a queue they
// name is always a plain name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "printing/ports_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto destinations = printing::default_port_destinations();
  printing::read_ports_file(data, size, "/base/", destinations);
  for (const auto& d : destinations) {
    if (d.target.empty()) std::abort();
    if (d.kind == platform::PrinterDestination::Kind::kQueue &&
        !platform::is_plain_queue_name(d.target)) {
      std::abort();
    }
  }
  return 0;
}

// SPDX-License-Identifier: GPL-2.0-or-later
// PORTS.INI: where each of the eight ports sends its bytes. Each port has
// its own device unless the file says otherwise; the file is read at the
// start of every print job, from where the settings file is read, and never
// written. Its lines are NAME=DESTINATION, NAME a port name without its
// colon (LPT1 to LPT4, COM1 to COM4, in any case), DESTINATION one of
//   /dev/...     a device, written directly
//   cups:QUEUE   a CUPS queue, given the bytes raw (QUEUE: letters, digits, - _ .)
//   script:FILE  a scripted stand-in printer (the headless backend only)
//   any other path, a file the job is printed to
// Relative paths are taken from the folder PORTS.INI is in. A line that
// names no port is ignored, and so is a port given nothing; a port given a
// destination that cannot be used (an unsafe queue name, a path that is no
// file name) is refused: a job on it fails with the reason, and is never
// sent to the port's own device instead.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/printer_device.h"
#include "printing/printer_choice.h"

namespace printing {

constexpr const char* kPortsFileName = "PORTS.INI";

using PortDestinations = std::array<platform::PrinterDestination, kPrinterPortCount>;

// The ports' own devices: /dev/lp0 to /dev/lp3 and /dev/ttyS0 to /dev/ttyS3.
PortDestinations default_port_destinations();

// Reads the text of a PORTS.INI over destinations. folder ends with a slash
// (or is empty, for the current directory).
void read_ports_file(const uint8_t* data, size_t size, const std::string& folder,
                     PortDestinations& destinations);

// The destinations for a job: the defaults, changed by PORTS.INI.
PortDestinations load_port_destinations();

}  // namespace printing

// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printer_device.h"

namespace platform {

// Brings printer state from different ports into one status byte, and turns a destination into an
// open printer. The parallel and USB conversions differ because the registers differ in which
// lines they carry and which of them read low.
uint8_t status_from_parallel_register(int status_register) {
  // Bits 7 to 3 are the status lines; the register reads "not busy" as the
  // status byte does, but acknowledge and error as their low lines.
  return static_cast<uint8_t>((status_register & 0xF8) ^ (kPrinterAcknowledge | kPrinterIoError));
}

uint8_t status_from_usb_port_status(int port_status) {
  // The USB status has no busy line, so not busy is assumed. Bit 3 is set when there is no error:
  // 0x18 gives not busy and selected, 0x00 gives not busy with an I/O error.
  uint8_t status = kPrinterNotBusy;
  if (port_status & 0x20) status |= kPrinterPaperOut;
  if (port_status & 0x10) status |= kPrinterSelected;
  if ((port_status & 0x08) == 0) status |= kPrinterIoError;
  return status;
}

bool is_plain_queue_name(const std::string& name) {
  if (name.empty() || name.size() > 127) return false;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.';
    if (!plain) return false;
  }
  return true;
}

std::string destination_text(const PrinterDestination& destination) {
  using Kind = PrinterDestination::Kind;
  switch (destination.kind) {
    case Kind::kQueue:
      return "cups:" + destination.target;
    case Kind::kScript:
      return "script:" + destination.target;
    default:
      return destination.target;
  }
}

std::unique_ptr<PrinterDevice> open_printer_device(const PrinterDestination& destination,
                                                   PrinterLine line, const std::string& port_name,
                                                   std::string* why) {
  using Kind = PrinterDestination::Kind;
  switch (destination.kind) {
    case Kind::kDevice:
      return open_device_printer(destination.target, line, port_name, why);
    case Kind::kFile:
      return open_file_printer(destination.target, why);
    case Kind::kQueue:
      return open_queue_printer(destination.target, why);
    case Kind::kScript:
      if (auto printer = open_scripted_printer(destination.target)) return printer;
      if (why) *why = "the stand-in printer cannot be started";
      return nullptr;
    case Kind::kRefused:
      if (why) *why = destination.reason;
      return nullptr;
  }
  return nullptr;
}

// Only a device is asked; other kinds report ready without being opened, so opening them can still
// fail.
uint8_t probe_printer_status(const PrinterDestination& destination) {
  return destination.kind == PrinterDestination::Kind::kDevice
             ? probe_device_status(destination.target)
             : kPrinterReady;
}

}  // namespace platform

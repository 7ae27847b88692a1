// SPDX-License-Identifier: GPL-2.0-or-later
// PDF documents of printed pages: each page a 1-bit image of the whole
// sheet, drawn in black where its bits are set and compressed, on a page of
// the sheet's size. The document's bytes go to a printer destination as
// they are made (a file, or a CUPS queue's client), so a document that is
// never finished reaches neither.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/printer_device.h"

namespace platform {

class PdfDocument {
 public:
  // A document whose bytes go to sink, which must outlive it.
  static std::unique_ptr<PdfDocument> begin(PrinterDevice& sink);
  virtual ~PdfDocument() = default;
  // A page of width x height dots at dpi dots per inch: row_bytes bytes a
  // row, the leftmost dot in the high bit, a set bit inked. False when the
  // page could not be made or its bytes not written.
  virtual bool add_page(const uint8_t* bits, int width, int height, int row_bytes, int dpi) = 0;
  // Writes the end of the document; false when any of it was lost.
  virtual bool finish() = 0;
};

// The folder a user keeps documents in: $XDG_DOCUMENTS_DIR, else
// ~/Documents, with a trailing slash (created when missing); empty when
// neither can be told.
std::string user_documents_dir();

// Opens a CUPS queue for a document the queue converts itself (no raw
// option): see open_queue_printer.
std::unique_ptr<PrinterDevice> open_queue_printer_converting(const std::string& queue,
                                                             std::string* why = nullptr);

}  // namespace platform

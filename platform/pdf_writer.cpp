// SPDX-License-Identifier: GPL-2.0-or-later
// PDF documents through cairo's PDF surface: a page's ink is a cairo A1
// image (first dot in the low bit of a native-endian 32-bit word here, so
// each byte's bits are turned round) used as a mask through which black is
// painted, scaled from the image's dots to points. The image carries its
// own Group 4 fax code as mime data, which cairo writes as the image's
// stream as it is: a page costs a pass over its bytes, not a deflate of
// them, and its stream is a fraction of the size. A cairo that cannot use
// the code compresses the image's dots as before.
#include "platform/pdf_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/fax_g4.h"

namespace platform {
namespace {

constexpr double kPointsPerInch = 72.0;

cairo_status_t write_to_sink(void* closure, const unsigned char* data, unsigned int length) {
  auto* sink = static_cast<PrinterDevice*>(closure);
  const PrinterWrite put = sink->write(data, static_cast<long>(length));
  return put.taken == static_cast<long>(length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

bool little_endian() {
  const uint32_t one = 1;
  uint8_t first = 0;
  std::memcpy(&first, &one, 1);
  return first == 1;
}

// The bits of each of the eight bytes turned round.
uint64_t reversed_bytes(uint64_t v) {
  v = (v & 0xF0F0F0F0F0F0F0F0u) >> 4 | (v & 0x0F0F0F0F0F0F0F0Fu) << 4;
  v = (v & 0xCCCCCCCCCCCCCCCCu) >> 2 | (v & 0x3333333333333333u) << 2;
  return (v & 0xAAAAAAAAAAAAAAAAu) >> 1 | (v & 0x5555555555555555u) << 1;
}

// Copies a row of dots into an A1 row, whose first dot is in the low bit
// of each byte where words are little-endian.
void copy_a1_row(const uint8_t* in, uint8_t* out, int bytes, bool low_bit_first) {
  if (!low_bit_first) {
    std::memcpy(out, in, static_cast<size_t>(bytes));
    return;
  }
  int i = 0;
  for (; i + 8 <= bytes; i += 8) {
    uint64_t eight = 0;
    std::memcpy(&eight, in + i, 8);
    eight = reversed_bytes(eight);
    std::memcpy(out + i, &eight, 8);
  }
  for (; i < bytes; ++i) out[i] = static_cast<uint8_t>(reversed_bytes(in[i]));
}

// True when a dot of the row's first width is set.
bool row_has_ink(const uint8_t* row, int width) {
  const int whole = width / 8;
  int i = 0;
  for (; i + 8 <= whole; i += 8) {
    uint64_t eight = 0;
    std::memcpy(&eight, row + i, 8);
    if (eight) return true;
  }
  for (; i < whole; ++i) {
    if (row[i]) return true;
  }
  return width % 8 && (row[whole] & (0xFF << (8 - width % 8))) != 0;
}

void free_code(void* code) {
  delete static_cast<std::vector<uint8_t>*>(code);
}

void free_text(void* text) {
  delete static_cast<std::string*>(text);
}

class CairoPdf final : public PdfDocument {
 public:
  explicit CairoPdf(PrinterDevice& sink)
      : surface_(cairo_pdf_surface_create_for_stream(write_to_sink, &sink, 612, 792)) {}
  ~CairoPdf() override {
    if (surface_) cairo_surface_destroy(surface_);
  }
  bool ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }

  bool add_page(const uint8_t* bits, int width, int height, int row_bytes, int dpi) override {
    if (!ok() || width <= 0 || height <= 0 || dpi <= 0) return false;
    cairo_pdf_surface_set_size(surface_, width * kPointsPerInch / dpi,
                               height * kPointsPerInch / dpi);
    cairo_t* cr = cairo_create(surface_);
    cairo_scale(cr, kPointsPerInch / dpi, kPointsPerInch / dpi);
    // Only the rows that hold ink are an image, the sheet's whole width
    // (a white run costs the fax code a few bits), placed where they lie.
    int top = 0, bottom = height - 1;
    while (top < height && !row_has_ink(bits + static_cast<long>(top) * row_bytes, width)) ++top;
    while (bottom > top && !row_has_ink(bits + static_cast<long>(bottom) * row_bytes, width)) {
      --bottom;
    }
    bool drawn = true;
    if (top < height) {
      // The image's top and bottom on whole points as well as whole dots
      // (at 300 dots an inch, every 25 dots), so that a renderer at the
      // page's resolution puts every dot where it was.
      const int step = dpi % 3 == 0 ? dpi / 12 : dpi;  // dots in 6 points, or an inch
      top = top / step * step;
      bottom = std::min(height - 1, (bottom / step + 1) * step - 1);
      drawn = draw_ink(cr, bits + static_cast<long>(top) * row_bytes, row_bytes, width,
                       bottom - top + 1, top);
    }
    cairo_show_page(cr);
    drawn = drawn && cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    return drawn && ok();
  }

  // Black painted through rows of width dots, the first of them at row y
  // of the sheet, as an A1 mask.
  static bool draw_ink(cairo_t* cr, const uint8_t* bits, int row_bytes, int width, int rows,
                       int y) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_A1, width, rows);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(image);
      return false;
    }
    cairo_surface_flush(image);
    uint8_t* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const bool low_bit_first = little_endian();
    const int bytes = (width + 7) / 8;
    const uint8_t keep = static_cast<uint8_t>(0xFF << ((8 - width % 8) % 8));
    for (int r = 0; r < rows; ++r) {
      uint8_t* out = data + static_cast<long>(r) * stride;
      copy_a1_row(bits + static_cast<long>(r) * row_bytes, out, bytes, low_bit_first);
      std::memset(out + bytes, 0, static_cast<size_t>(stride - bytes));
      // Dots past the sheet's width in the last byte stay clear.
      out[bytes - 1] &= low_bit_first ? static_cast<uint8_t>(reversed_bytes(keep)) : keep;
    }
    cairo_surface_mark_dirty(image);
    attach_fax_code(image, bits, row_bytes, width, rows);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_pattern_t* mask = cairo_pattern_create_for_surface(image);
    cairo_pattern_set_filter(mask, CAIRO_FILTER_NEAREST);
    cairo_matrix_t place;
    cairo_matrix_init_translate(&place, 0, -y);
    cairo_pattern_set_matrix(mask, &place);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
    cairo_surface_destroy(image);
    return true;
  }

  // The image's Group 4 code and its parameters, handed to cairo with
  // their owners (cairo drops them with the image). An image without them
  // is compressed by cairo; one whose mime data cannot be set is in error,
  // and so is the page.
  static void attach_fax_code(cairo_surface_t* image, const uint8_t* bits, int row_bytes, int width,
                              int rows) {
    char text[96];
    std::snprintf(text, sizeof text, "Columns=%d Rows=%d K=-1 BlackIs1=true", width, rows);
    auto* parameters = new std::string(text);
    if (cairo_surface_set_mime_data(image, CAIRO_MIME_TYPE_CCITT_FAX_PARAMS,
                                    reinterpret_cast<const unsigned char*>(parameters->data()),
                                    parameters->size(), free_text,
                                    parameters) != CAIRO_STATUS_SUCCESS) {
      delete parameters;
      return;
    }
    auto* code = new std::vector<uint8_t>(encode_fax_g4(bits, width, rows, row_bytes));
    if (cairo_surface_set_mime_data(image, CAIRO_MIME_TYPE_CCITT_FAX, code->data(), code->size(),
                                    free_code, code) != CAIRO_STATUS_SUCCESS) {
      delete code;
    }
  }

  bool finish() override {
    cairo_surface_finish(surface_);
    return ok();
  }

 private:
  cairo_surface_t* surface_;
};

}  // namespace

std::unique_ptr<PdfDocument> PdfDocument::begin(PrinterDevice& sink) {
  auto document = std::make_unique<CairoPdf>(sink);
  if (!document->ok()) return nullptr;
  return document;
}

}  // namespace platform

// SPDX-License-Identifier: GPL-2.0-or-later
// PDF documents through cairo's PDF surface: a page's ink is a cairo A1
// image (first dot in the low bit of a native-endian 32-bit word here, so
// each byte's bits are turned round) used as a mask through which black is
// painted, scaled from the image's dots to points.
#include "platform/pdf_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace platform {
namespace {

constexpr double kPointsPerInch = 72.0;

cairo_status_t write_to_sink(void* closure, const unsigned char* data, unsigned int length) {
  auto* sink = static_cast<PrinterDevice*>(closure);
  const PrinterWrite put = sink->write(data, static_cast<long>(length));
  return put.taken == static_cast<long>(length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

uint8_t reversed(uint8_t b) {
  b = static_cast<uint8_t>((b & 0xF0) >> 4 | (b & 0x0F) << 4);
  b = static_cast<uint8_t>((b & 0xCC) >> 2 | (b & 0x33) << 2);
  return static_cast<uint8_t>((b & 0xAA) >> 1 | (b & 0x55) << 1);
}

bool little_endian() {
  const uint32_t one = 1;
  uint8_t first = 0;
  std::memcpy(&first, &one, 1);
  return first == 1;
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
    // Only the part that holds ink is an image (whole bytes across), placed
    // where it lies on the sheet: what is compressed is not the margins.
    const int bytes = (width + 7) / 8;
    int top = height, bottom = -1, first = bytes, last = -1;
    for (int y = 0; y < height; ++y) {
      const uint8_t* in = bits + static_cast<long>(y) * row_bytes;
      for (int i = 0; i < bytes; ++i) {
        if (!in[i]) continue;
        top = std::min(top, y);
        bottom = y;
        first = std::min(first, i);
        last = std::max(last, i);
      }
    }
    bool drawn = true;
    if (bottom >= 0) {
      // The part's corners on whole points as well as whole dots (at 300
      // dots an inch, every 25 dots), so that a renderer at the page's
      // resolution puts every dot where it was.
      const int step = dpi % 3 == 0 ? dpi / 12 : dpi;  // dots in 6 points, or an inch
      const int across = std::lcm(step, 8) / 8;        // and as whole bytes
      first = first / across * across;
      last = std::min(bytes - 1, (last / across + 1) * across - 1);
      top = top / step * step;
      bottom = std::min(height - 1, (bottom / step + 1) * step - 1);
      drawn = draw_ink(cr, bits, row_bytes, width, first, last, top, bottom);
    }
    cairo_show_page(cr);
    drawn = drawn && cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    return drawn && ok();
  }

  // Black painted through the dots of bytes first to last of rows top to
  // bottom, as an A1 mask.
  static bool draw_ink(cairo_t* cr, const uint8_t* bits, int row_bytes, int width, int first,
                       int last, int top, int bottom) {
    const int x0 = first * 8;
    const int w = std::min(width, (last + 1) * 8) - x0;
    const int h = bottom - top + 1;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_A1, w, h);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(image);
      return false;
    }
    cairo_surface_flush(image);
    uint8_t* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const bool low_bit_first = little_endian();
    const int bytes = (w + 7) / 8;
    for (int y = 0; y < h; ++y) {
      uint8_t* out = data + static_cast<long>(y) * stride;
      const uint8_t* in = bits + static_cast<long>(top + y) * row_bytes + first;
      std::memset(out, 0, static_cast<size_t>(stride));
      for (int i = 0; i < bytes; ++i) out[i] = low_bit_first ? reversed(in[i]) : in[i];
      // Dots past the sheet's width in the last byte stay clear.
      if (w % 8) {
        const uint8_t keep = static_cast<uint8_t>(0xFF << (8 - w % 8));
        out[bytes - 1] &= low_bit_first ? reversed(keep) : keep;
      }
    }
    cairo_surface_mark_dirty(image);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_pattern_t* mask = cairo_pattern_create_for_surface(image);
    cairo_pattern_set_filter(mask, CAIRO_FILTER_NEAREST);
    cairo_matrix_t place;
    cairo_matrix_init_translate(&place, -x0, -top);
    cairo_pattern_set_matrix(mask, &place);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
    cairo_surface_destroy(image);
    return true;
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

// SPDX-License-Identifier: GPL-2.0-or-later
// The LaserJet: the print font goes to the printer as a soft font, its
// header at the start of the job and each character the first time the job
// prints it; the text then goes as character codes.
#include <bitset>

#include "printing/print_font.h"
#include "printing/printer_output.h"
#include "printing/printer_port.h"

namespace printing {
namespace {

constexpr int kFontNumber = 0;
constexpr int kDescriptorBytes = 16;

void put_be16(uint8_t* at, int value) {
  at[0] = static_cast<uint8_t>((value >> 8) & 0xFF);
  at[1] = static_cast<uint8_t>(value & 0xFF);
}

void reset_after_cancel(PrintJob& job) {
  if (!is_serial_port(job.printer.port)) wait_printer_ready(job, job.printer.port, true);
}

}  // namespace

bool download_print_font(PrintJob& job) {
  PrintFont* font = job.font.get();
  if (!font) return false;
  send_template(job, Command::assign_font_id, kFontNumber);
  send_text(job, "\033)s" + std::to_string(kFontHeaderBytes) + "W");
  send_bytes(job, font->header, kFontHeaderBytes);
  if (job.cancelled) {
    reset_after_cancel(job);
    return false;
  }
  send_command(job, Command::make_font_permanent);
  job.downloaded_codes.reset();
  send_template(job, Command::select_font_id, kFontNumber);
  return true;
}

void download_print_char(PrintJob& job, uint8_t code) {
  PrintFont* font = job.font.get();
  const PrintGlyph* glyph = font ? print_glyph(*font, code) : nullptr;
  if (!glyph) return;
  const int size = (glyph->width + 7) / 8 * glyph->height;
  uint8_t descriptor[kDescriptorBytes] = {4, 0, 14, 1, 0, 0};
  put_be16(descriptor + 6, glyph->left);
  put_be16(descriptor + 8, font->baseline - glyph->top_row);
  put_be16(descriptor + 10, glyph->width);
  put_be16(descriptor + 12, glyph->height);
  put_be16(descriptor + 14, glyph->advance * 4);
  send_template(job, Command::assign_font_id, kFontNumber);
  send_text(job, "\033*c" + std::to_string(code) + "E\033(s" +
                     std::to_string(size + kDescriptorBytes) + "W");
  send_bytes(job, descriptor, kDescriptorBytes);
  send_bytes(job, glyph_bitmap(*font, *glyph), size);
  if (!job.cancelled) job.downloaded_codes.set(code);
}

bool downloaded(PrintJob& job, uint8_t code) {
  return job.downloaded_codes.test(code);
}

}  // namespace printing

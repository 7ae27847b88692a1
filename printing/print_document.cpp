// SPDX-License-Identifier: GPL-2.0-or-later
// The document on paper: the page loop over the document's lines, each
// line measured for right alignment and its characters put from the left
// end of the paper line (the last character of the stored line) to the
// right, each with its dagesh and vowel mark.
#include <algorithm>

#include "display/display_codes.h"
#include "display/screen_font.h"
#include "printing/page_geometry.h"
#include "printing/pdf_output.h"
#include "printing/print_font.h"
#include "printing/print_job.h"
#include "printing/printer_output.h"
#include "printing/printer_table.h"

namespace printing {
namespace {

using namespace display_code;
constexpr uint8_t kDagesh = kDageshBit;
constexpr int kDageshForm = 80;  // a letter's dagesh form is its code plus 80
constexpr uint8_t kFirstMark = kQamats, kLastMark = kHatafSegol + 1;

bool has_print_glyph(PrintJob& job, uint8_t code) {
  PrintFont* font = job.font.get();
  return font && print_glyph(*font, code) != nullptr;
}

// The length of a line's vowel row, which ends at its zero byte.
int vowel_row_length(const doc::TextLine& line) {
  int length = 0;
  while (length < doc::kLineBytes && line.vowels[length] != 0) ++length;
  return length;
}

uint8_t mark_of(const doc::TextLine& line, int marks, int i) {
  return i < marks ? line.vowels[i] : kNoMark;
}

// The dots from a letter's right end back to its mark's pen position.
int mark_back_off(PrintJob& job, uint8_t letter, uint8_t mark) {
  if (mark == kHolam && letter != kVav) return glyph_advance(job, letter);
  const int w = glyph_advance(job, mark);
  if (letter == kDalet) return (w + glyph_advance(job, kHatafQamats)) / 2;
  if (letter == kVav || letter == kYod || letter == kRaish)
    return (w + glyph_advance(job, kQamats)) / 2;
  const int a = glyph_advance(job, letter);
  return a > w ? (a + w) / 2 : a;
}

void place_mark(PrintJob& job, uint8_t letter, uint8_t mark) {
  if (mark < kFirstMark || mark > kLastMark) return;
  const int d = mark_back_off(job, letter, mark);
  if (is_dot_matrix(job.printer.model)) {
    const int pen = job.band.x;
    move_print_pen(job, -d);
    put_print_code(job, mark);
    job.band.x = pen;
    return;
  }
  move_print_pen(job, -d);
  put_print_code(job, mark);
  move_print_pen(job, d - glyph_advance(job, mark));
}

void put_character(PrintJob& job, uint8_t c, uint8_t v) {
  if (!hebrew::is_drawable(c)) return;
  if (v & kDagesh) {
    if (hebrew::takes_dagesh(c)) {
      put_print_code(job, static_cast<uint8_t>(c + kDageshForm));
    } else if (c == kLamedHolam) {
      put_print_code(job, c);
      move_print_pen(job, -glyph_advance(job, kLamed));
      put_print_code(job, kLamed + kDageshForm);
    } else if (c == kShinRightDot || c == kShinLeftDot) {
      put_print_code(job, c);
      move_print_pen(job, -glyph_advance(job, kShin));
      put_print_code(job, kShin + kDageshForm);
    } else {
      put_print_code(job, c);
    }
    v = static_cast<uint8_t>(v & ~kDagesh);
    if (v == 0) v = kNoMark;
  } else {
    put_print_code(job, c);
  }
  if (v != kNoMark) place_mark(job, c, v);
}

}  // namespace

int measure_print_line(PrintJob& job, const doc::TextLine& line) {
  const int marks = vowel_row_length(line);
  int width = 0;
  for (int i = 0; i < doc::kLineBytes && line.text[i] != 0; ++i) {
    uint8_t code = line.text[i];
    if (code >= kBet && code <= kTav && i < line.length && (mark_of(line, marks, i) & kDagesh) &&
        has_print_glyph(job, static_cast<uint8_t>(code + kDageshForm))) {
      code = static_cast<uint8_t>(code + kDageshForm);
    }
    width += glyph_advance(job, code);
  }
  return width;
}

void print_line_characters(PrintJob& job, const doc::TextLine& line) {
  const int marks = vowel_row_length(line);
  for (int i = line.length - 1; i >= 0; --i)
    put_character(job, line.text[i], mark_of(line, marks, i));
}

int page_count(const doc::Document& document) {
  return (document.line_count() + kLinesPerPage - 1) / kLinesPerPage;
}

bool print_page(PrintJob& job, int page) {
  const doc::Document& document = job.document;
  const int first = (page - 1) * kLinesPerPage + 1;
  const int last = std::min(page * kLinesPerPage, document.line_count());
  top_of_page(job);
  for (int index = first; index <= last; ++index) {
    const doc::TextLine& line = document.line(index);
    job.dot_line_past_reach = false;
    if (line.length > 0) {
      start_print_line(job, measure_print_line(job, line));
      print_line_characters(job, line);
    }
    if (index - first + 1 < kLinesPerPage) {
      if (!end_print_line(job)) return false;
    } else {
      end_print_page(job);
    }
    if (job.dot_line_past_reach) ++job.lines_too_wide;
  }
  // A page that is not full ends after its last line.
  if (last - first + 1 < kLinesPerPage) end_print_page(job);
  return true;
}

void print_document(PrintJob& job) {
  job.lines_too_wide = 0;
  for (int page = 1; page <= page_count(job.document); ++page) {
    if (job.output == JobOutput::kPdfDocument) {
      if (!render_page(job, page)) return;
      finish_pdf_page(job);
    } else if (!print_page(job, page)) {
      return;
    }
  }
}

}  // namespace printing

// SPDX-License-Identifier: GPL-2.0-or-later
#include "document/text_file.h"

#include <algorithm>

#include "document/line_split.h"
#include "document/unicode_text.h"

namespace doc {
namespace {

constexpr size_t kMostLines = kMaxLines;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Bytes of a paragraph that are converted for each line it may still fill:
// far more than a line of pointed text takes, so only a paragraph that
// could not fit the document anyway is cut short, and a huge one costs no
// more than the lines it can give.
constexpr size_t kBytesPerLine = 16 * kMaxLineLength;

// The first max_bytes of text, not cutting a UTF-8 sequence in two.
std::string_view prefix_of(std::string_view text, size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  size_t end = max_bytes;
  while (end > 0 && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

TextLine text_line_of(const DocumentLine& piece, uint8_t line_end) {
  TextLine line{};
  const size_t n = std::min(piece.text.size(), size_t{kMaxLineLength});
  for (size_t i = 0; i < n; ++i) {
    line.text[i] = static_cast<uint8_t>(piece.text[i]);
    line.vowels[i] = i < piece.vowels.size() ? static_cast<uint8_t>(piece.vowels[i]) : kNoMark;
  }
  line.length = static_cast<int16_t>(n);
  line.vowel_length = line.length;
  line.text[n] = line_end;
  measure_line(line);
  return line;
}

DocumentLine document_line_of(const TextLine& line) {
  DocumentLine piece;
  piece.text.assign(reinterpret_cast<const char*>(line.text), static_cast<size_t>(line.length));
  for (int i = 0; i < line.length; ++i) {
    piece.vowels.push_back(static_cast<char>(i < line.vowel_length ? line.vowels[i] : kNoMark));
  }
  return piece;
}

}  // namespace

bool is_text_file_name(const std::string& path) {
  if (path.size() < 4) return false;
  std::string tail = path.substr(path.size() - 4);
  for (char& c : tail) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return tail == ".txt";
}

TextDocument parse_text_document(std::string_view bytes) {
  TextDocument document;
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    bytes.remove_prefix(kByteOrderMark.size());
  }
  // Only the lines that can be kept are split off: the rest of a huge file
  // costs nothing.
  for (std::string_view text_line; take_text_line(bytes, text_line);) {
    if (document.lines.size() >= kMostLines) {
      document.cut = true;
      break;
    }
    const std::string_view taken =
        prefix_of(text_line, (kMostLines - document.lines.size()) * kBytesPerLine);
    if (taken.size() < text_line.size()) document.cut = true;
    DocumentLine paragraph;
    document.unshown += utf8_to_document_line(taken, paragraph);
    const std::vector<DocumentLine> pieces = split_document_line(paragraph);
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (document.lines.size() >= kMostLines) {
        document.cut = true;
        break;
      }
      const bool last = i + 1 == pieces.size();
      document.lines.push_back(text_line_of(pieces[i], last ? kHardLineEnd : kSoftLineEnd));
    }
  }
  if (document.lines.empty()) document.lines.push_back(text_line_of({}, kSoftLineEnd));
  return document;
}

std::string encode_text_document(std::span<const TextLine* const> lines) {
  std::string text, utf8;
  DocumentLine paragraph;
  bool open = false;  // a paragraph has begun and not yet ended
  for (size_t i = 0; i < lines.size(); ++i) {
    const TextLine& line = *lines[i];
    const bool last = i + 1 == lines.size();
    if (last && !open && line.length == 0 && !is_hard_ended(line)) break;
    const DocumentLine piece = document_line_of(line);
    if (open) {
      paragraph.text += ' ';
      paragraph.vowels += static_cast<char>(kNoMark);
    }
    paragraph.text += piece.text;
    paragraph.vowels += piece.vowels;
    open = true;
    if (is_hard_ended(line) || last) {
      document_line_to_utf8(paragraph, utf8);
      text += utf8;
      text += '\n';
      paragraph = DocumentLine{};
      open = false;
    }
  }
  return text;
}

}  // namespace doc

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

TextFileLines::TextFileLines(std::string_view bytes) : rest_(bytes) {
  if (rest_.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    rest_.remove_prefix(kByteOrderMark.size());
  }
}

// Splits off the next paragraph's pieces; false at the end of the text.
// Only the lines that can be kept are split off: the rest of a huge file
// costs nothing.
bool TextFileLines::next_paragraph() {
  std::string_view text_line;
  if (!take_text_line(rest_, text_line)) return false;
  if (given_ >= kMostLines) {
    cut_ = true;
    return false;
  }
  const std::string_view taken = prefix_of(text_line, (kMostLines - given_) * kBytesPerLine);
  if (taken.size() < text_line.size()) cut_ = true;
  DocumentLine paragraph;
  unshown_ += utf8_to_document_line(taken, paragraph);
  pieces_ = split_document_line(paragraph);
  piece_ = 0;
  return true;
}

bool TextFileLines::next(TextLine& line) {
  while (piece_ >= pieces_.size()) {
    if (!next_paragraph()) {
      // An empty text is one empty line.
      if (given_ > 0) return false;
      line = text_line_of({}, kSoftLineEnd);
      ++given_;
      return true;
    }
  }
  if (given_ >= kMostLines) {
    cut_ = true;
    return false;
  }
  const bool last = piece_ + 1 == pieces_.size();
  line = text_line_of(pieces_[piece_++], last ? kHardLineEnd : kSoftLineEnd);
  ++given_;
  return true;
}

TextDocument parse_text_document(std::string_view bytes) {
  TextDocument document;
  TextFileLines reader(bytes);
  for (TextLine line; reader.next(line);) document.lines.push_back(line);
  document.unshown = reader.unshown();
  document.cut = reader.cut();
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

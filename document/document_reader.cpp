// SPDX-License-Identifier: GPL-2.0-or-later
// Reading a document file, or a UTF-8 text file by its name. The lines take
// the place of the document's lines only when the whole file is in, so a
// file that cannot be read leaves the document that was there.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/document_file.h"
#include "document/kav_format.h"
#include "document/text_file.h"
#include "platform/directory.h"
#include "platform/files.h"

namespace doc {
namespace {

constexpr int kNotFound = 1;
constexpr int kReadError = 2;
// A text file is read up to this size; past it lie only lines beyond the
// most a document holds.
constexpr long kMaxTextFileBytes = 32L << 20;

// Puts the lines in the document's place; false, with the document as it
// was, when there is no memory for them.
bool take_lines(Document& document, const std::function<bool(TextLine&)>& next_line,
                const std::string& path, const ReadReports& reports) {
  if (!document.assign(next_line, reports.no_memory)) return false;
  document.set_name(path);
  document.set_modified(false);
  return true;
}

}  // namespace

bool read_document(Document& document, const std::string& path, const ReadReports& reports) {
  const auto error = [&](int code) {
    if (reports.error) reports.error(code, path);
  };
  const auto note = [&](const std::string& text) {
    if (reports.note) reports.note(text);
  };
  if (!platform::is_readable_file(path)) {
    error(kNotFound);
    return false;
  }
  const bool text = is_text_file_name(path);
  std::vector<uint8_t> bytes;
  bool cut = false;
  {
    std::unique_ptr<platform::File> file = platform::File::open(path, platform::File::Mode::kRead);
    if (!file) return false;
    if (!platform::read_rest_of_file(*file, bytes, text ? kMaxTextFileBytes : kMaxDocumentBytes,
                                     &cut)) {
      error(kReadError);
      return false;
    }
  }
  if (!text) {
    // The entries go straight into the document's records; entries after
    // the 1000th are not taken, and more tells whether there were any.
    DocumentParser parser(bytes.data(), bytes.size());
    int taken = 0;
    const auto next_entry = [&](TextLine& entry) {
      if (taken == kMaxFileLines || !parser.next_entry(entry)) return false;
      ++taken;
      return true;
    };
    if (!take_lines(document, next_entry, path, reports)) return false;
    TextLine entry;
    bool more = taken == kMaxFileLines && parser.next_entry(entry);
    more = more || cut;
    // Saving this document under its name would lose what was not taken.
    if (more) note("1000 lines shown; Save drops the rest, use Save as. OK? ");
    return true;
  }

  TextFileLines text_file(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!take_lines(
          document, [&](TextLine& line) { return text_file.next(line); }, path, reports)) {
    return false;
  }
  if (text_file.cut() || cut) {
    note("Maximum number of lines (" + std::to_string(kMaxLines) + ") reached. OK? ");
  }
  if (text_file.unshown() > 0) {
    note(std::to_string(text_file.unshown()) + " characters could not be shown ");
  }
  return true;
}

}  // namespace doc

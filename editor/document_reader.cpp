// SPDX-License-Identifier: GPL-2.0-or-later
// Reading a document file, or a UTF-8 text file by its name. The lines are
// read into records of their own and take the place of the buffer's lines
// only when the whole file is in, so a file that cannot be read leaves the
// document that was there.
#include <memory>
#include <string>
#include <vector>

#include "editor/buffer_screen.h"
#include "editor/document_file.h"
#include "editor/document_format.h"
#include "editor/line_records.h"
#include "editor/notice.h"
#include "editor/text_document.h"
#include "platform/directory.h"
#include "platform/files.h"
#include "toolkit/error_report.h"
#include "toolkit/prompt.h"

namespace editor {
namespace {

constexpr int kNotFound = 1;
constexpr int kReadError = 2;
constexpr int kYesAnswerLength = 2;
// A text file is read up to this size; past it lie only lines beyond the
// most a document holds.
constexpr long kMaxTextFileBytes = 32L << 20;

// Line records read so far, given back unless they were taken into the buffer.
struct ReadLines {
  std::vector<TextLine*> lines;
  ~ReadLines() {
    for (TextLine* line : lines) release_line(line);
  }
};

// Reads at most max_bytes; cut is set when the file holds more.
bool read_file_bytes(platform::File& file, std::vector<uint8_t>& bytes, long max_bytes, bool& cut) {
  bytes.resize(static_cast<size_t>(max_bytes) + 1);
  long used = 0;
  while (used <= max_bytes) {
    const long got = file.read(bytes.data() + used, max_bytes + 1 - used);
    if (got < 0) return false;
    if (got == 0) break;
    used += got;
  }
  cut = used > max_bytes;
  bytes.resize(static_cast<size_t>(std::min(used, max_bytes)));
  return true;
}

void say_no_memory() {
  char answer[kYesAnswerLength] = "Y";
  toolkit::prompt_answer("Not enough memory to read whole file. OK? ", answer, kYesAnswerLength);
}

// The lines of a document file; entries after the 1000th are not taken,
// and *more tells whether there were any.
std::vector<TextLine> document_lines(const std::vector<uint8_t>& bytes, bool& more) {
  std::vector<TextLine> lines;
  DocumentParser parser(bytes.data(), bytes.size());
  TextLine entry;
  while (static_cast<int>(lines.size()) < kMaxFileLines && parser.next_entry(entry)) {
    lines.push_back(entry);
  }
  more = static_cast<int>(lines.size()) == kMaxFileLines && parser.next_entry(entry);
  return lines;
}

// Puts the lines in the buffer's place; false, with the buffer as it was,
// when there is no memory for them.
bool take_lines(const std::vector<TextLine>& lines, const std::string& path) {
  ReadLines read;
  for (const TextLine& entry : lines) {
    TextLine* line = allocate_line();
    if (!line) {
      say_no_memory();
      return false;
    }
    *line = entry;
    read.lines.push_back(line);
  }
  if (read.lines.empty()) {
    // A file without a complete line entry reads as one empty line.
    TextLine* line = allocate_first_line();
    if (!line) {
      say_no_memory();
      return false;
    }
    read.lines.push_back(line);
  }

  CaretHidden caret;
  release_all_lines();
  line_count = static_cast<int>(read.lines.size());
  for (int i = 0; i < line_count; ++i) line_table[i + 1] = read.lines[static_cast<size_t>(i)];
  read.lines.clear();
  document_name = path;
  buffer_modified = false;
  top_line = 1;
  bottom_line = std::min(line_count, visible_rows);
  place_cursor(1, 0);
  return true;
}

}  // namespace

bool read_document(const std::string& path) {
  if (!platform::is_readable_file(path)) {
    toolkit::report_error(kNotFound, path.c_str());
    return false;
  }
  const bool text = is_text_file_name(path);
  std::vector<uint8_t> bytes;
  bool cut = false;
  {
    std::unique_ptr<platform::File> file = platform::File::open(path, platform::File::Mode::kRead);
    if (!file) return false;
    if (!read_file_bytes(*file, bytes, text ? kMaxTextFileBytes : kMaxDocumentBytes, cut)) {
      toolkit::report_error(kReadError, path.c_str());
      return false;
    }
  }
  if (!text) {
    bool more = false;
    if (!take_lines(document_lines(bytes, more), path)) return false;
    more = more || cut;
    // Saving this document under its name would lose what was not taken.
    if (more) tell("1000 lines shown; Save drops the rest, use Save as. OK? ");
    return true;
  }

  const TextDocument document = parse_text_document(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!take_lines(document.lines, path)) return false;
  if (document.cut || cut) {
    tell(("Maximum number of lines (" + std::to_string(kMaxLines) + ") reached. OK? ").c_str());
  }
  if (document.unshown > 0) {
    toolkit::show_note(
        (std::to_string(document.unshown) + " characters could not be shown ").c_str());
  }
  return true;
}

}  // namespace editor

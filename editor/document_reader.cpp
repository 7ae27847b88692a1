// SPDX-License-Identifier: GPL-2.0-or-later
// Reading a document file. The lines are read into records of their own and
// take the place of the buffer's lines only when the whole file is in, so a
// file that cannot be read leaves the document that was there.
#include <memory>
#include <vector>

#include "editor/buffer_screen.h"
#include "editor/document_file.h"
#include "editor/document_format.h"
#include "editor/line_records.h"
#include "platform/directory.h"
#include "platform/files.h"
#include "toolkit/error_report.h"
#include "toolkit/prompt.h"

namespace editor {
namespace {

constexpr int kNotFound = 1;
constexpr int kReadError = 2;
constexpr int kYesAnswerLength = 2;

// Line records read so far, given back unless they were taken into the buffer.
struct ReadLines {
  std::vector<TextLine*> lines;
  ~ReadLines() {
    for (TextLine* line : lines) release_line(line);
  }
};

// Reads at most the bytes that can hold the lines that are read.
bool read_file_bytes(platform::File& file, std::vector<uint8_t>& bytes) {
  bytes.resize(kMaxDocumentBytes);
  long used = 0;
  while (used < kMaxDocumentBytes) {
    const long got = file.read(bytes.data() + used, kMaxDocumentBytes - used);
    if (got < 0) return false;
    if (got == 0) break;
    used += got;
  }
  bytes.resize(static_cast<size_t>(used));
  return true;
}

void say_no_memory() {
  char answer[kYesAnswerLength] = "Y";
  toolkit::prompt_answer("Not enough memory to read whole file. OK? ", answer, kYesAnswerLength);
}

}  // namespace

bool read_document(const std::string& path) {
  if (!platform::is_readable_file(path)) {
    toolkit::report_error(kNotFound, path.c_str());
    return false;
  }
  std::vector<uint8_t> bytes;
  {
    std::unique_ptr<platform::File> file = platform::File::open(path, platform::File::Mode::kRead);
    if (!file) return false;
    if (!read_file_bytes(*file, bytes)) {
      toolkit::report_error(kReadError, path.c_str());
      return false;
    }
  }

  ReadLines read;
  DocumentParser parser(bytes.data(), bytes.size());
  TextLine entry;
  while (static_cast<int>(read.lines.size()) < kMaxFileLines && parser.next_entry(entry)) {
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

}  // namespace editor

// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/help/help_file.h"

#include <algorithm>
#include <cstring>

#include "platform/files.h"
#include "platform/platform.h"
#include "toolkit/error_report.h"
#include "toolkit/prompt.h"

namespace editor {
namespace {

constexpr int kFileNotFound = 1;
constexpr int kReadError = 2;
constexpr int kNotEnoughMemory = 10;

uint8_t lower(uint8_t c) {
  return c >= 'A' && c <= 'Z' ? static_cast<uint8_t>(c - 'A' + 'a') : c;
}

// A heading is a line that begins with \W or \T; its text follows the code.
bool heading_matches(std::string_view line, std::string_view subject) {
  if (line.size() < 2 || line[0] != '\\' || (line[1] != 'W' && line[1] != 'T')) return false;
  const std::string_view text = line.substr(2);
  if (text.size() < subject.size()) return false;
  for (size_t i = 0; i < subject.size(); ++i) {
    if (lower(static_cast<uint8_t>(text[i])) != lower(static_cast<uint8_t>(subject[i]))) {
      return false;
    }
  }
  return true;
}

// The first code of the line that makes it tall, walking its codes as the
// drawing does: a backslash and the character after it go together.
int16_t tall_mark(std::string_view line) {
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    if (line[i] != '\\') continue;
    const char code = line[++i];
    if (code == 'H' || code == 'h') return kHebrewHelpLine;
    if (code == 'W' || code == 'w') return kTitleHelpLine;
  }
  return kPlainHelpLine;
}

}  // namespace

std::string_view help_line_at(const uint8_t* data, size_t size, size_t offset) {
  if (offset >= size) return {};
  const size_t room = std::min(size - offset, static_cast<size_t>(kHelpLineBytes));
  const auto* start = reinterpret_cast<const char*>(data + offset);
  const void* feed = std::memchr(start, '\n', room);
  const size_t length =
      feed ? static_cast<size_t>(static_cast<const char*>(feed) - start) + 1 : room;
  return {start, length};
}

std::string_view help_line_content(std::string_view line) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const size_t zero = line.find('\0');
  return zero == std::string_view::npos ? line : line.substr(0, zero);
}

bool index_help_file(const uint8_t* data, size_t size, std::string_view subject,
                     const HelpTables& tables, HelpIndex& index) {
  index = HelpIndex{};
  size_t offset = 0;
  int i = 0;
  for (; offset < size; ++i) {
    const std::string_view line = help_line_at(data, size, offset);
    tables.offsets[i] = static_cast<int32_t>(offset);
    tables.marks[i] = kPlainHelpLine;
    // The topic line itself is not marked.
    if (index.topic < 0 && heading_matches(line, subject)) {
      index.topic = i;
    } else {
      tables.marks[i] = tall_mark(line);
    }
    offset += line.size();
    if (i == kHelpTableLines - 1) return false;
  }
  index.last_line = i - 1;
  return true;
}

OpenHelpFile::~OpenHelpFile() {
  platform::release(tables_.offsets);
  platform::release(tables_.marks);
}

bool OpenHelpFile::load(const std::string& path, std::string_view subject) {
  // A file longer than the table can hold is read only as far as its 300th
  // line, which is refused below.
  if (!platform::read_whole_file(path, bytes_, kLongestHelpFile)) {
    // "Not found" only for a file that is not there; one that is there but
    // cannot be read (a pipe, a folder, no permission) is a read error.
    toolkit::report_error(platform::path_exists(path) ? kReadError : kFileNotFound, path.c_str());
    return false;
  }
  tables_.offsets = static_cast<int32_t*>(platform::allocate(kHelpTableLines * sizeof(int32_t)));
  tables_.marks = static_cast<int16_t*>(platform::allocate(kHelpTableLines * sizeof(int16_t)));
  if (!tables_.offsets || !tables_.marks) {
    toolkit::report_error(kNotEnoughMemory, "load help file");
    return false;
  }
  std::memset(tables_.marks, 0, kHelpTableLines * sizeof(int16_t));
  if (!index_help_file(bytes_.data(), bytes_.size(), subject, tables_, index_)) {
    toolkit::show_note("Too many lines in help file.");
    return false;
  }
  return true;
}

int16_t OpenHelpFile::mark(int line) const {
  if (line < 0 || line > index_.last_line) return kPlainHelpLine;
  return tables_.marks[line];
}

std::string_view OpenHelpFile::line(int i) const {
  if (i < 0 || i > index_.last_line) return {};
  return help_line_at(bytes_.data(), bytes_.size(), static_cast<size_t>(tables_.offsets[i]));
}

}  // namespace editor

// SPDX-License-Identifier: GPL-2.0-or-later
// The help file KAVIRON.HLP: plain text lines, read 79 bytes at most at a
// time (a longer line is read as several), with topic headings (\W or \T at
// the start of a line) and the line table the viewer pages and scrolls by.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

constexpr const char* kHelpFileName = "KAVIRON.HLP";
// The most bytes one read of a line takes.
constexpr int kHelpLineBytes = 79;
// The line table's size: a file that reaches its 300th line is refused.
constexpr int kHelpTableLines = 300;
// A file longer than this has more lines than the table holds.
constexpr long kLongestHelpFile = static_cast<long>(kHelpTableLines) * kHelpLineBytes;

// What a line needs beyond one line height when it is drawn.
enum HelpMark : int16_t {
  kPlainHelpLine = 0,
  kHebrewHelpLine = 2,  // \H or \h: two line heights
  kTitleHelpLine = 3,   // \W or \w: three line heights
};

// The line table: where each line starts and what it needs.
struct HelpTables {
  int32_t* offsets = nullptr;  // kHelpTableLines entries
  int16_t* marks = nullptr;    // kHelpTableLines entries, cleared
};

struct HelpIndex {
  int topic = -1;      // the first heading that begins with the subject, or -1
  int last_line = -1;  // the index of the file's last line (-1: no line)
};

// Fills the tables from the file's bytes and finds the subject's topic
// (compared without regard to case over the subject's length). False when
// the file reaches its 300th line.
bool index_help_file(const uint8_t* data, size_t size, std::string_view subject,
                     const HelpTables& tables, HelpIndex& index);

// The bytes of the line that starts at offset, as one read takes them: up to
// and including the next line feed, at most 79 bytes.
std::string_view help_line_at(const uint8_t* data, size_t size, size_t offset);

// The part of a line that is drawn: the line as read without its line end
// (a line feed and the carriage return before it), up to any zero byte.
std::string_view help_line_content(std::string_view line);

// The help file and its tables while the viewer is open: the file's bytes,
// and the tables taken from the memory budget.
class OpenHelpFile {
 public:
  OpenHelpFile() = default;
  ~OpenHelpFile();
  OpenHelpFile(const OpenHelpFile&) = delete;
  OpenHelpFile& operator=(const OpenHelpFile&) = delete;

  // Reads the file at path, allocates the tables and indexes it for the
  // subject, reporting a failure to the user (the file not found, no memory
  // for the tables, too many lines). False on failure.
  bool load(const std::string& path, std::string_view subject);

  const HelpIndex& index() const { return index_; }
  int16_t mark(int line) const;
  // The bytes of line i as read (0 <= i <= last line).
  std::string_view line(int i) const;

 private:
  std::vector<uint8_t> bytes_;
  HelpTables tables_;
  HelpIndex index_;
};

}  // namespace editor

// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/kav_text/document_source.h"

#include "document/line_split.h"
#include "document/unicode_text.h"

namespace kavtext {
namespace {

// Converts each source line to a document paragraph, splits it into lines and appends their
// entries to the file, reporting problems as messages while carrying on, so one run reports them
// all.
constexpr int kMostLines = 1000;  // a document holds no more

// One line entry: the codes, the line end, the vowel row, the row end.
void write_entry(const doc::DocumentLine& line, bool hard_end, std::string& file) {
  file += line.text;
  file += hard_end ? "\r\n" : "\n";
  file += line.vowels;
  file += '\n';
}

}  // namespace

bool compile_document(std::string_view source, std::string& file, Messages& messages) {
  file.clear();
  const size_t errors_before = messages.list.size();
  int line_count = 0;
  for (const SourceLine& source_line : source_lines(source)) {
    doc::DocumentLine paragraph;
    if (const int unheld = doc::utf8_to_document_line(source_line.text, paragraph)) {
      messages.add(source_line.number,
                   std::to_string(unheld) + " characters cannot be held by a document");
    }
    const std::vector<doc::DocumentLine> lines = doc::split_document_line(paragraph);
    for (size_t i = 0; i < lines.size(); ++i) write_entry(lines[i], i + 1 == lines.size(), file);
    line_count += static_cast<int>(lines.size());
  }
  if (line_count > kMostLines) {
    messages.add(0, std::to_string(line_count) + " lines, more than a document holds");
  }
  return messages.list.size() == errors_before;
}

}  // namespace kavtext

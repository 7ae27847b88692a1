// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/pointed_text_reader.h"

#include <cstdint>

#include "editor/document_format.h"
#include "editor/text_line.h"
#include "platform/files.h"

namespace shell {

bool read_pointed_lines(const std::string& path, std::vector<lessons::PointedText>& lines) {
  std::vector<uint8_t> bytes;
  bool cut = false;
  if (!platform::read_whole_file(path, bytes, editor::kMaxDocumentBytes, &cut)) return false;
  editor::DocumentParser parser(bytes.data(), bytes.size());
  editor::TextLine line{};
  for (int n = 0; n < editor::kMaxFileLines && parser.next_entry(line); ++n) {
    const auto* text = reinterpret_cast<const char*>(line.text);
    lines.push_back(
        {std::string(text, static_cast<size_t>(line.length)),
         std::string(editor::vowel_row_of(line), static_cast<size_t>(line.vowel_length))});
  }
  return true;
}

}  // namespace shell

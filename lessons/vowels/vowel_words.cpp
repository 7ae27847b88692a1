// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/vowels/vowel_words.h"

#include <utility>

#include "document/kav_format.h"
#include "document/text_line.h"
#include "platform/files.h"
#include "platform/program_dirs.h"

namespace lessons {

std::vector<PointedText> pointed_lines_of(const uint8_t* data, size_t size) {
  std::vector<PointedText> lines;
  doc::DocumentParser parser(data, size);
  doc::TextLine line{};
  for (int n = 0; n < doc::kMaxFileLines && parser.next_entry(line); ++n) {
    const auto* text = reinterpret_cast<const char*>(line.text);
    lines.push_back({std::string(text, static_cast<size_t>(line.length)),
                     std::string(doc::vowel_row_of(line), static_cast<size_t>(line.vowel_length))});
  }
  return lines;
}

bool read_pointed_lines(const std::string& path, std::vector<PointedText>& lines) {
  std::vector<uint8_t> bytes;
  bool cut = false;
  if (!platform::read_whole_file(path, bytes, doc::kMaxDocumentBytes, &cut)) return false;
  std::vector<PointedText> read = pointed_lines_of(bytes.data(), bytes.size());
  lines.insert(lines.end(), read.begin(), read.end());
  return true;
}

std::vector<PointedText> words_of_group(int group) {
  std::vector<PointedText> lines;
  for (const char* name : kVowelWordFiles) read_pointed_lines(platform::program_dir + name, lines);
  std::vector<PointedText> words;
  for (PointedText& word : words_of(lines)) {
    if (group_of_word(word) == group) words.push_back(std::move(word));
  }
  return words;
}

}  // namespace lessons

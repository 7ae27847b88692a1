// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/passages/passage_title.h"

#include <vector>

#include "display/display_codes.h"
#include "document/kav_format.h"
#include "lessons/passages/passage_keys.h"
#include "platform/files.h"

namespace editor {
namespace {

// The first line entry is all a title needs.
constexpr long kFirstEntryBytes = 2L * doc::kMaxPartBytes;

bool is_precomposed(uint8_t code) {
  return code >= display_code::kLamedHolam && code <= display_code::kKaphSofitQamats;
}

}  // namespace

PassageTitle passage_title(const std::string& path) {
  PassageTitle title;
  std::vector<uint8_t> bytes;
  if (!platform::read_whole_file(path, bytes, kFirstEntryBytes)) return title;
  doc::DocumentParser parser(bytes.data(), bytes.size());
  doc::TextLine line{};
  if (!parser.next_entry(line)) return title;
  // As many whole words as fit, or the start of a long first word.
  int end = line.length;
  if (end > kTitleCharacters) {
    end = kTitleCharacters;
    while (end > 0 && line.text[end] != ' ') --end;
    if (end == 0) end = kTitleCharacters;
  }
  int precomposed = 0;
  for (int i = 0; i < end; ++i) {
    const uint8_t code = line.text[i];
    const uint8_t key = code == ' ' ? ' ' : lessons::key_for_code(code);
    if (key == 0) continue;  // nothing that a key types: left out
    if (is_precomposed(code)) {
      if (precomposed == 2) break;  // a label holds two
      title.precomposed[precomposed++] = {static_cast<int>(title.keys.size()), code};
    }
    title.keys += static_cast<char>(key);
    title.vowels += static_cast<char>(i < line.vowel_length ? line.vowels[i] : ' ');
  }
  while (!title.keys.empty() && title.keys.back() == ' ') {
    title.keys.pop_back();
    title.vowels.pop_back();
  }
  return title;
}

}  // namespace editor

// SPDX-License-Identifier: GPL-2.0-or-later
// The course of the vowel marks over document files of any bytes: their
// words found and sorted into groups, and lines of them typed with any keys
// (the same bytes as characters and AltGr keys, Back Space among them),
// without fault and with the judge never past its line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "display/keyboard_map.h"
#include "lessons/vowels/pointed_keys.h"
#include "lessons/vowels/vowel_groups.h"
#include "lessons/vowels/vowel_words.h"
#include "tests/fuzz/line_rules.h"

namespace {

using fuzz::check;

// A key from a byte: its low bits a character, the top bit AltGr.
toolkit::Key key_of_byte(uint8_t b) {
  const uint8_t c = static_cast<uint8_t>(b & 0x7F);
  if (b & 0x80) return {0, static_cast<uint16_t>(toolkit::kAltGrKeys + c)};
  return {c, 0};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<lessons::PointedText> lines = lessons::pointed_lines_of(data, size);
  for (const lessons::PointedText& word : lessons::words_of(lines)) {
    check(!word.text.empty() && word.text.size() == word.vowels.size());
    const int group = lessons::group_of_word(word);
    check(group >= 0 && group <= lessons::kVowelGroups);
  }
  for (const lessons::PointedText& line : lines) {
    lessons::PointedJudge judge(lessons::pointed_chars(line.text, line.vowels));
    std::vector<lessons::JudgedKey> judged;
    for (size_t i = 0; i < size && !judge.done(); ++i) {
      const toolkit::Key key = key_of_byte(data[i]);
      if (key.is(toolkit::kBackspace)) {
        judge.back();
        continue;
      }
      judge.type(key, judged);
      check(judge.position() <= line.text.size());
    }
    for (const lessons::JudgedKey& k : judged) check(k.position < line.text.size());
  }
  return 0;
}

// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/vowel_words.h"

#include <utility>

#include "platform/program_dirs.h"

namespace lessons {
namespace {

PointedTextReader g_reader;

}  // namespace

void set_pointed_text_reader(PointedTextReader reader) {
  g_reader = std::move(reader);
}

std::vector<PointedText> words_of_group(int group) {
  std::vector<PointedText> lines;
  if (g_reader) {
    for (const char* name : kVowelWordFiles) {
      std::vector<PointedText> read;
      if (g_reader(platform::program_dir + name, read)) {
        lines.insert(lines.end(), read.begin(), read.end());
      }
    }
  }
  std::vector<PointedText> words;
  for (PointedText& word : words_of(lines)) {
    if (group_of_word(word) == group) words.push_back(std::move(word));
  }
  return words;
}

void reset_vowel_words() {
  g_reader = nullptr;
}

}  // namespace lessons

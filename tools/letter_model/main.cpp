// SPDX-License-Identifier: GPL-2.0-or-later
// letter_model OUT_FILE SOURCE...
// Counts the letters of the Hebrew words of every UTF-8 source and writes
// the letter model's table to OUT_FILE.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/files.h"
#include "tools/letter_model/table_writer.h"
#include "tools/letter_model/word_counts.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: letter_model OUT_FILE SOURCE...\n");
    return 2;
  }
  auto counts = std::make_unique<letter_model::WordCounts>();
  for (int i = 2; i < argc; ++i) {
    const std::string path = argv[i];
    std::vector<uint8_t> bytes;
    if (!platform::read_whole_file(path, bytes, 4 << 20)) {
      std::fprintf(stderr, "letter_model: cannot read %s\n", path.c_str());
      return 1;
    }
    letter_model::count_words(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), *counts);
  }
  const std::string table = letter_model::write_table(*counts, argc - 2);
  std::string error;
  if (!platform::write_file_atomic(argv[1], table.data(), static_cast<long>(table.size()),
                                   &error)) {
    std::fprintf(stderr, "letter_model: cannot write %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  return 0;
}

// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/line_records.h"

#include <new>

#include "editor/text_buffer.h"
#include "platform/platform.h"

namespace editor {
namespace {

doc::TextLine g_spare_line;
bool g_spare_in_use = false;

}  // namespace

doc::TextLine* allocate_line() {
  void* block = platform::allocate(sizeof(doc::TextLine));
  if (!block) return nullptr;
  return new (block) doc::TextLine(empty_line);
}

doc::TextLine* allocate_first_line() {
  if (doc::TextLine* line = allocate_line()) return line;
  if (g_spare_in_use) return nullptr;
  g_spare_in_use = true;
  g_spare_line = empty_line;
  return &g_spare_line;
}

void release_line(doc::TextLine* line) {
  if (line == &g_spare_line) {
    g_spare_in_use = false;
  } else {
    platform::release(line);
  }
}

void release_all_lines() {
  for (int i = 1; i <= doc::kMaxLines; ++i) {
    if (line_table[i]) release_line(line_table[i]);
    line_table[i] = nullptr;
  }
}

}  // namespace editor
